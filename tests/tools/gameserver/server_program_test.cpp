/*
 * Runs the real server program as a child process and checks what a calling script relies on: the
 * port on standard output, the answer to a request and the exit status. Program starts the child
 * with its output on a pipe, FirstLine reads from that pipe, and Stop or Wait collects the exit
 * status. The destructor kills and reaps a child that is still running.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <httplib.h>

#include "tests/support/TempFolder.h"
#include "tests/tools/gameserver/ServerTestSupport.h"

extern char** environ;

namespace {

// The program as a script starts it: standard output on a pipe, its log dropped.
struct Program {
    pid_t pid = -1;
    int output = -1;

    explicit Program(std::vector<std::string> args) {
        args.insert(args.begin(), GAME_SERVER_PATH);
        // These pointers lead into the strings of args, so args must not change before the spawn;
        // the list has to end with a null pointer.
        std::vector<char*> raw;
        for (auto& arg : args) raw.push_back(arg.data());
        raw.push_back(nullptr);
        int pipeEnds[2];
        // Leaves pid and output at -1, so the destructor has nothing to clean up.
        if (pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&files, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        // After a failed spawn the value of pid is unspecified, so it is set back to -1.
        if (posix_spawn(&pid, raw[0], &files, nullptr, raw.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&files);
        // The parent has to give up its write end, or FirstLine would never see the end of the
        // output from a child that exits without printing.
        close(pipeEnds[1]);
        output = pipeEnds[0];
    }
    ~Program() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (output >= 0) close(output);
    }

    // The first line of its standard output; what came before the end when there is none.
    std::string FirstLine() const {
        std::string line;
        char c = 0;
        while (read(output, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    int Stop(int signal) {
        kill(pid, signal);
        return Wait();
    }
    int Wait() {
        int status = 0;
        const bool waited = waitpid(pid, &status, 0) == pid;
        // The child has been reaped and its number may be reused, so the destructor must not
        // signal it.
        pid = -1;
        // A child ended by a signal counts as -1, so a 0 from Stop(SIGTERM) means the program
        // handled the signal and exited by itself.
        return waited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST(ServerProgramTest, PrintsItsPortAloneServesAndStopsCleanlyOnSigterm) {
    enginetest::TempFolder folder;
    // Port 0 lets the system choose a free port, which the test learns from the printed line.
    Program program({"--port", "0", "--database", folder.File("accounts.db")});
    ASSERT_GT(program.pid, 0);
    const std::string line = program.FirstLine();
    ASSERT_FALSE(line.empty());
    ASSERT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << line;
    const int port = std::stoi(line);
    httplib::Client client("127.0.0.1", port);
    const auto reply = client.Post("/score/top", servertest::Body({{"page", 0}}), "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(program.Stop(SIGTERM), 0);
    EXPECT_FALSE(folder.Read("accounts.db").empty());
}

TEST(ServerProgramTest, RefusesPlainHttpOffLoopbackWithoutPrintingAPort) {
    Program program({"--host", "0.0.0.0", "--port", "0"});
    ASSERT_GT(program.pid, 0);
    // Returns once the child has closed its output, here without having written a line.
    EXPECT_EQ(program.FirstLine(), "");
    EXPECT_EQ(program.Wait(), 1);
}

}  // namespace
