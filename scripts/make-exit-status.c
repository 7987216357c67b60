/* A make plugin for `make run`: $(exit-status N) ends make at once with status N, so the game's own exit
 * status (1, 2, 130, 143, ...) reaches the shell unchanged, where a failing recipe would make it 2. */
#include <gnumake.h>
#include <stdlib.h>

int plugin_is_GPL_compatible;

/* Anything but a number leaves the status to the recipe that follows. */
static char *exit_status(const char *name, unsigned int argc, char **argv) {
    (void)name;
    (void)argc;
    char *end = NULL;
    const long status = strtol(argv[0], &end, 10);
    if (end == argv[0] || *end != '\0' || status < 0 || status > 255) return NULL;
    exit((int)status);
}

int make_exit_status_gmk_setup(const gmk_floc *floc) {
    (void)floc;
    gmk_add_function("exit-status", exit_status, 1, 1, GMK_FUNC_DEFAULT);
    return 1;
}
