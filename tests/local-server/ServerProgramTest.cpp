// The server as its own program: it prints its addresses, keeps an account and a save across a
// restart (also after being killed outright, whatever other process opened its database meanwhile), and
// ends cleanly on SIGTERM; its usage, wrong arguments, a port in use and a data folder another server
// holds end it with their own exit codes. An option's value comes after it or joined to it by "=".
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Json/Value.h"
#include "local-server/LocalServer.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace glissom::server {
namespace {

using eng::json::Value;

struct Program {
    pid_t pid = -1;
    int port = 0;
};

// Starts the program and reads the port from its first line. The folder is given as "--data-dir DIR",
// or joined as "--data-dir=DIR".
Program startProgram(const std::string& dataDir, bool joined = false) {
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
    std::string flag = joined ? "--data-dir=" + dataDir : "--data-dir";
    std::string dir = dataDir;
    char* argv[] = {program.data(), flag.data(), joined ? nullptr : dir.data(), nullptr};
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

struct Finished {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

// Runs the program with these arguments to its end (each case here ends by itself at once; one that is
// still running after 30 s, a server that should have been refused, is killed).
Finished runProgram(std::vector<std::string> args) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::string program = GLISSOM_SERVER_PROGRAM;
    std::vector<char*> argv = {program.data()};
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    Finished finished;
    if (rc != 0) {
        ADD_FAILURE() << "spawn failed";
        close(out[0]);
        close(err[0]);
        return finished;
    }
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!ended.wait_for(lock, std::chrono::seconds(30), [&] { return done; })) {
            ADD_FAILURE() << "still running after 30 s";
            kill(pid, SIGKILL);
        }
    });
    // The answers are short: one pipe is read to its end, then the other.
    finished.out = readAll(out[0]);
    finished.err = readAll(err[0]);
    waitpid(pid, &finished.status, 0);
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    ended.notify_one();
    watchdog.join();
    return finished;
}

TEST(ServerProgramTest, UsageWrongArgumentsAndAPortInUseEndItWithTheirExitCodes) {
    ::test::TempFolder folder;
    glissom::server::LocalServer holder;
    ASSERT_TRUE(holder.start());
    const std::string port = std::to_string(holder.port());
    const std::string dataDir = (folder.path() / "data").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* out;  // a text the standard output has; empty: none at all
        const char* err;  // likewise for the standard error
    };
    const Case cases[] = {
        {{"--help"}, 0, "usage: glissom-server", ""},
        {{"-h"}, 0, "default glissom)", ""},
        {{"--data-dir", dataDir, "--help"}, 0, "usage: glissom-server", ""},
        {{"--bogus", "1"}, 2, "", "usage: glissom-server"},
        {{"--port"}, 2, "", "usage: glissom-server"},
        {{"--port", "70000"}, 2, "", "usage: glissom-server"},
        {{"--port=70000"}, 2, "", "usage: glissom-server"},
        {{"--data-dir="}, 2, "", "usage: glissom-server"},
        {{"--bogus=1"}, 2, "", "usage: glissom-server"},
        {{"--data-dir", dataDir, "--port", port}, 1, "", "cannot listen on 127.0.0.1:"},
        {{"--data-dir=" + dataDir, "--port=" + port, "--api-name=glissom"},
         1,
         "",
         "cannot listen on 127.0.0.1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args.back() : ""));
        const Finished finished = runProgram(c.args);
        ASSERT_TRUE(WIFEXITED(finished.status));
        EXPECT_EQ(WEXITSTATUS(finished.status), c.exitCode);
        if (*c.out == '\0') {
            EXPECT_EQ(finished.out, "");
        } else {
            EXPECT_NE(finished.out.find(c.out), std::string::npos) << finished.out;
        }
        if (*c.err == '\0') {
            EXPECT_EQ(finished.err, "");
        } else {
            EXPECT_NE(finished.err.find(c.err), std::string::npos) << finished.err;
        }
    }
    const Finished inUse = runProgram({"--data-dir", dataDir, "--port", port});
    EXPECT_EQ(inUse.err,
              "glissom-server: cannot listen on 127.0.0.1:" + port + ": the port is already in use\n");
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

    // The folder given the other way round: the same state.
    const Program second = startProgram(dataDir, true);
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

// Opens the database as another program would, reads from it and closes it again.
void readFromOutside(const std::string& file, int flags) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, flags, nullptr), SQLITE_OK);
    sqlite3_busy_timeout(db, 10'000);
    EXPECT_EQ(sqlite3_exec(db, "SELECT COUNT(*) FROM users", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The mended fault: the server's own open and close of its database file (once per pooled connection)
// dropped its locks on the file, so the next process to open and close the database took the server's
// write-ahead log with it, and every write answered after that was lost when the server was killed.
TEST(ServerProgramTest, EveryAnsweredLoginSurvivesAKillWhateverOtherProcessOpenedTheDatabase) {
    ::test::TempFolder folder;
    const std::string dataDir = (folder.path() / "glissom-server").string();
    const std::string database = dataDir + "/glissom-server.sqlite";
    const Program server = startProgram(dataDir);
    ASSERT_GT(server.port, 0);
    const std::string port = std::to_string(server.port);

    struct Opener {
        const char* name;
        std::function<void()> open;
    };
    const Opener openers[] = {
        {"a second server on the folder and port",
         [&] {
             const Finished refused = runProgram({"--data-dir", dataDir, "--port", port});
             EXPECT_EQ(WEXITSTATUS(refused.status), 1);
             EXPECT_EQ(refused.err,
                       "glissom-server: the data folder " + dataDir + " is in use by another server\n");
         }},
        {"a second server on the folder",
         [&] {
             const Finished refused = runProgram({"--data-dir", dataDir, "--port", "0"});
             EXPECT_EQ(WEXITSTATUS(refused.status), 1);
             EXPECT_NE(refused.err.find("is in use by another server"), std::string::npos) << refused.err;
         }},
        {"a reader", [&] { readFromOutside(database, SQLITE_OPEN_READWRITE); }},
        {"a read-only reader", [&] { readFromOutside(database, SQLITE_OPEN_READONLY); }},
    };
    httplib::Client client("127.0.0.1", server.port);
    std::vector<std::pair<std::string, std::string>> answered;  // device, token
    auto login = [&](const std::string& device) {
        auto answer = client.Post("/platform/glissom/api/loginNative", {{"device-id", device}}, "{}",
                                  "application/json");
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 200);
        answered.emplace_back(device, *(*Value::parse(answer->body))["access_token"].asString());
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.name);
        login(std::string("before ") + opener.name);
        opener.open();
    }
    login("last");
    EXPECT_TRUE(WIFSIGNALED(endProgram(server, SIGKILL)));

    const Program again = startProgram(dataDir);
    ASSERT_GT(again.port, 0);
    httplib::Client check("127.0.0.1", again.port);
    for (const auto& [device, token] : answered) {
        SCOPED_TRACE(device);
        auto user = check.Get("/platform/glissom/api/user",
                              {{"device-id", device}, {"Authorization", "Bearer " + token}});
        ASSERT_TRUE(user);
        EXPECT_EQ(user->status, 200);
    }
    endProgram(again, SIGTERM);
}

}  // namespace
}  // namespace glissom::server
