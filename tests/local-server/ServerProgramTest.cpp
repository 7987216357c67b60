// The server as its own program: it prints its addresses, keeps an account and a save across a
// restart (also after being killed outright), and ends cleanly on SIGTERM.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/Json/Value.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace glissom::server {
namespace {

using eng::json::Value;

struct Program {
    pid_t pid = -1;
    int port = 0;
};

// Starts the program and reads the port from its first line.
Program startProgram(const std::string& dataDir) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string program = GLISSOM_SERVER_PROGRAM;
    std::string flag = "--data-dir";
    std::string dir = dataDir;
    char* argv[] = {program.data(), flag.data(), dir.data(), nullptr};
    Program out;
    const int rc = posix_spawn(&out.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        ADD_FAILURE() << "spawn failed";
        close(pipeFds[0]);
        return {};
    }
    FILE* text = fdopen(pipeFds[0], "r");
    char line[512] = {};
    if (std::fgets(line, sizeof line, text) != nullptr) {
        const std::string first = line;
        const auto at = first.find("127.0.0.1:");
        if (at != std::string::npos) {
            out.port = std::stoi(first.substr(at + 10));
        }
    }
    std::fclose(text);
    EXPECT_GT(out.port, 0) << line;
    return out;
}

int endProgram(const Program& program, int signal) {
    kill(program.pid, signal);
    int status = 0;
    waitpid(program.pid, &status, 0);
    return status;
}

TEST(ServerProgramTest, KeepsAnAccountAndASaveAcrossARestart) {
    ::test::TempFolder folder;
    const std::string dataDir = (folder.path() / "glissom-server").string();

    const Program first = startProgram(dataDir);
    ASSERT_GT(first.port, 0);
    httplib::Client one("127.0.0.1", first.port);
    auto login =
        one.Post("/platform/glissom/api/loginNative", {{"device-id", "dev-A"}}, "{}", "application/json");
    ASSERT_TRUE(login);
    const Value answer = *Value::parse(login->body);
    const std::string token = *answer["access_token"].asString();
    const std::string userId = *answer["userAccount"]["user_id"].asString();
    const httplib::Headers credentials = {{"device-id", "dev-A"}, {"Authorization", "Bearer " + token}};
    httplib::Headers save = credentials;
    save.emplace("save-seq", "1");
    ASSERT_EQ(
        one.Post("/platform/glissom/api/user", save, R"({"userGameBucket":{"ferns":3}})", "application/json")
            ->status,
        200);
    // Killed outright: what it answered is already on disk.
    const int killed = endProgram(first, SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(killed));

    const Program second = startProgram(dataDir);
    ASSERT_GT(second.port, 0);
    httplib::Client two("127.0.0.1", second.port);
    auto user = two.Get("/platform/glissom/api/user", credentials);
    ASSERT_TRUE(user);
    ASSERT_EQ(user->status, 200);
    const Value saved = *Value::parse(user->body);
    EXPECT_EQ(saved["user"]["id"], Value(userId));
    EXPECT_EQ(saved["userGame"]["save_seq"], Value(1));
    EXPECT_EQ(saved["userGameBucket"]["ferns"], Value(3));
    EXPECT_EQ(
        two.Get("/platform/glissom/api/user", {{"device-id", "dev-B"}, {"Authorization", "Bearer " + token}})
            ->status,
        401);
    const int ended = endProgram(second, SIGTERM);
    EXPECT_TRUE(WIFEXITED(ended));
    EXPECT_EQ(WEXITSTATUS(ended), 0);
}

}  // namespace
}  // namespace glissom::server
