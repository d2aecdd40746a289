/*
 * Runs the server program as a separate process, so that it can be killed and restarted as in real
 * use. Program starts the child, collects its log through a pipe and finds the port in it; Wire
 * then talks to that port. The test writes data, kills the first child, starts a second on the
 * same database and expects the data back. It then ends the second with SIGTERM and checks exit
 * status and log.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "wire.h"

namespace felumora::server {
namespace {

using nlohmann::json;

/// The real program in a child process, its log read through a pipe.
class Program {
public:
    explicit Program(const std::filesystem::path& database) {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        child_ = fork();
        if (child_ == 0) {
            // The log is whatever the child writes to standard error, which from here on is the
            // pipe.
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            // Port 0 lets the system pick a free port, which is why the log has to be searched for
            // the real one.
            execl(FELUMORA_SERVER_PROGRAM, FELUMORA_SERVER_PROGRAM, "--listen", "127.0.0.1:0", "--db", database.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit leaves without running the exit handlers copied
            // from the test process.
            _exit(127);
        }
        // While the parent held a write end, reading would never report the end of the log after
        // the child is gone.
        close(pipeEnds[1]);
        log_ = pipeEnds[0];
        const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
        std::smatch found;
        // At most 100 reads of up to 100 ms each, so about ten seconds. If the line never comes,
        // port_ stays 0, which the test checks for.
        for (int i = 0; i < 100 && !std::regex_search(text_, found, listening); ++i) readLog();
        if (std::regex_search(text_, found, listening)) port_ = static_cast<unsigned short>(std::stoi(found[1]));
    }

    ~Program() {
        // After stop() has reaped the child, child_ is -1, and kill(-1, ...) would signal every
        // process this user may signal.
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        close(log_);
    }

    unsigned short port() const { return port_; }

    /// Sends the signal and returns the exit status once the child is gone (-1 when it does not go).
    int stop(int signal) {
        kill(child_, signal);
        for (int i = 0; i < 100; ++i) {
            int status = 0;
            // WNOHANG makes this a poll: 100 tries, 50 ms apart, give the child about five
            // seconds. The result is the raw wait status, to be read with WIFEXITED and the like.
            if (waitpid(child_, &status, WNOHANG) == child_) {
                child_ = -1;
                // Collects the last lines still in the pipe, so log() is complete once stop()
                // returns.
                while (readLog()) {
                }
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    const std::string& log() const { return text_; }

private:
    // Appends one chunk of up to 512 bytes. False means 100 ms without output, the end of the log
    // or an error.
    bool readLog() {
        pollfd wanted{log_, POLLIN, 0};
        if (::poll(&wanted, 1, 100) <= 0) return false;
        char chunk[512];
        const auto count = read(log_, chunk, sizeof chunk);
        if (count <= 0) return false;
        text_.append(chunk, static_cast<std::size_t>(count));
        return true;
    }

    pid_t child_ = -1;
    int log_ = -1;
    unsigned short port_ = 0;
    std::string text_;
};

TEST(Program, KeepsAnsweredWritesThroughAKillAndStopsOnSigterm) {
    const auto folder = std::filesystem::temp_directory_path() / ("felumora-program-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const json login = {{"op", "login"}, {"title", "t"}, {"customId", "secret-custom-id"}, {"create", true}};
    std::string playerId;
    {
        Program first(folder / "ranking.db");
        ASSERT_NE(first.port(), 0) << first.log();
        Wire wire(first.port());
        playerId = wire.ask(login)["playerId"];
        ASSERT_EQ(wire.ask({{"op", "setData"}, {"data", {{"imgcode", "c0ffee"}}}})["ok"], true);
        ASSERT_EQ(wire.ask({{"op", "postStat"}, {"stat", "PvPRanking"}, {"value", 73}})["ok"], true);
        // SIGKILL gives the program no chance to tidy up, so only what it stored before answering
        // can survive.
        const int status = first.stop(SIGKILL);
        EXPECT_TRUE(WIFSIGNALED(status));
    }
    Program second(folder / "ranking.db");
    ASSERT_NE(second.port(), 0) << second.log();
    {
        Wire wire(second.port());
        EXPECT_EQ(wire.ask(login)["playerId"], playerId);
        EXPECT_EQ(wire.ask({{"op", "getData"}})["data"]["imgcode"], "c0ffee");
        EXPECT_EQ(wire.ask({{"op", "around"}, {"stat", "PvPRanking"}, {"count", 5}})["entries"][0]["value"], 73);
        const int status = second.stop(SIGTERM);
        // The -1 of a child that would not go fails this check as well.
        ASSERT_TRUE(WIFEXITED(status)) << second.log();
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_NE(second.log().find("stopped"), std::string::npos) << second.log();
    // One line an event, and never the credential.
    EXPECT_NE(second.log().find("logged in as player " + playerId), std::string::npos) << second.log();
    EXPECT_EQ(second.log().find("secret-custom-id"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace felumora::server
