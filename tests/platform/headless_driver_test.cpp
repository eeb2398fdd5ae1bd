// SPDX-License-Identifier: MIT
// The headless driver as a process: exit statuses, script errors and the screen file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The status is the driver's exit code, or -1 when the shell did not end by a normal exit; no
// expected status is negative, so a crash cannot pass as one.
struct DriverRun {
    int status;
    std::string stderr_text;
};

class HeadlessDriver : public ::testing::Test {
protected:
    // mkdtemp fills in the X's in place, which is why the template is a writable array. A
    // directory of its own keeps one test from reading a screen or picture left by another.
    void SetUp() override {
        char dir[] = "/tmp/headless_driverXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
    }
    void TearDown() override { (void)!std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // Runs the driver on `script`, named by the operand `operand` (with `- < script.txt`, read
    // from standard input), with the environment settings `environment` before it.
    DriverRun run(const std::string& script, const std::string& operand = "script.txt",
                  const std::string& environment = "") {
        std::ofstream(dir_ + "/script.txt") << script;
        const std::string command = "cd '" + dir_ + "' && " + environment +
                                    " " VELDRAN_HEADLESS " " + operand +
                                    " out 2> err.txt > /dev/null";
        const int raw = std::system(command.c_str());
        std::ifstream err(dir_ + "/err.txt");
        std::stringstream text;
        text << err.rdbuf();
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
    }

    // A file that could not be opened reads as an empty string, so a missing output shows up in
    // the caller's comparison.
    std::string read(const std::string& name) {
        std::ifstream in(dir_ + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string dir_;
};

TEST_F(HeadlessDriver, EndsWith124WhenTheScriptIsUsedUp) {
    const DriverRun r = run("# the splash waits for a key\nkey Enter\n\nscreen main\n");
    EXPECT_EQ(r.status, 124);
    const std::string screen = read("out/main.txt");
    // Offsets 35 to 43 are columns 36 to 44, whose middle is 40. On a text shorter than 35 bytes
    // substr throws, which also fails the test.
    EXPECT_EQ(screen.substr(35, 9), "QUORVALIS") << "centred on column 40 of row 1";
}

TEST_F(HeadlessDriver, ReadsTheScriptNamedDashFromStandardInput) {
    const DriverRun r = run("key Enter\nscreen main\n", "- < script.txt");
    EXPECT_EQ(r.status, 124) << r.stderr_text;
    EXPECT_EQ(read("out/main.txt").substr(35, 9), "QUORVALIS");
    EXPECT_EQ(run("key Enter\n", "- < /dev/null").status, 124) << "an empty script";
}

TEST_F(HeadlessDriver, TakesItsTimeLimitFromTheEnvironment) {
    for (const char* good : {"", "1", "20", "3600"}) {
        const std::string setting = std::string("VELDRAN_HEADLESS_TIME_LIMIT='") + good + "'";
        EXPECT_EQ(run("key Enter\n", "script.txt", setting).status, 124) << good;
    }
    for (const char* bad : {"0", "3601", "-5", "20s", " 20", "abc", "99999999999999999999"}) {
        const std::string setting = std::string("VELDRAN_HEADLESS_TIME_LIMIT='") + bad + "'";
        const DriverRun r = run("key Enter\n", "script.txt", setting);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.stderr_text.find("VELDRAN_HEADLESS_TIME_LIMIT must be a whole number"),
                  std::string::npos)
            << r.stderr_text;
    }
}

TEST_F(HeadlessDriver, RejectsScriptLinesItDoesNotUnderstand) {
    struct {
        const char* script;
        const char* line;
    } cases[] = {
        {"key Enter\nfrobnicate 3\n", "script.txt:2"},
        {"key NotAKey\n", "script.txt:1"},
        {"click 640 10\n", "script.txt:1"},
        {"cell 26 1\n", "script.txt:1"},
        {"key a\nnomouse\n", "script.txt:2"},
        {"screen ../escape\n", "script.txt:1"},
        {"key Enter\nopen tablet=air\n", "script.txt:2"},  // a link opens from the start
        {"open\n", "script.txt:1"},
    };
    for (const auto& c : cases) {
        const DriverRun r = run(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.stderr_text.find(c.line), std::string::npos) << r.stderr_text;
    }
}

TEST_F(HeadlessDriver, DropsAStepTheProgramNeverConsumes) {
    // The splash reads keys only, so the button press is never seen by a mouse poll.
    const DriverRun r = run("press\nkey Enter\nscreen main\n");
    EXPECT_EQ(r.status, 124);
    EXPECT_NE(r.stderr_text.find("script.txt:1"), std::string::npos) << r.stderr_text;
    EXPECT_NE(read("out/main.txt").find("QUORVALIS"), std::string::npos);
}

// The rest of an open line is the link, as the window's --open takes it: a bad one is said with
// the window's sentence, and the script goes on at the splash.
TEST_F(HeadlessDriver, TheOpenStepTakesTheRestOfItsLineAsTheLink) {
    run("screen s\n");
    const std::string splash = read("out/s.txt");
    const struct {
        const char* open;
        const char* said;   // on standard error, after the program's name; empty when followed
        const char* shown;  // on the screen when followed
    } cases[] = {
        {"open analyze=a b", "", "Word: a b "},
        {"open  analyze=x", "The link was not followed: it names no screen of veldran.", ""},
        {"open tablet=<img src=x onerror=alert(1)>",
         "The link was not followed: it names no tablet.", ""},
        {"open analyze=a\tb",
         "The link was not followed: its word holds a character that cannot be typed.", ""},
        {"open\tanalyze=a\vb\f",
         "The link was not followed: its word holds a character that cannot be typed.", ""},
        {"nomouse\nopen tablet=water&square=3,4",
         "The link was not followed: it needs a mouse, and veldran runs without one.", ""},
        {"open #v1.AQ0cAkAhA3g",  // Enter, a press on the picture, 'x' with the button down
         "The link was not followed: the key of step 3 of its journey is not taken where it comes.",
         ""},
    };
    for (const auto& c : cases) {
        const DriverRun r = run(c.open + std::string("\nscreen s\n"));
        EXPECT_EQ(r.status, 124) << c.open;
        if (*c.said == '\0') {
            EXPECT_EQ(r.stderr_text, "") << c.open;
            EXPECT_NE(read("out/s.txt").find(c.shown), std::string::npos) << c.open;
        } else {
            EXPECT_EQ(r.stderr_text, "veldran-headless: " + std::string(c.said) + "\n") << c.open;
            EXPECT_EQ(read("out/s.txt"), splash) << c.open;
        }
    }
}

// A script error quotes its line with no byte of it raw but printable characters.
TEST_F(HeadlessDriver, AnErrorQuotesItsLineWithoutControlBytes) {
    const DriverRun r = run("frob\x1b[2J\tx\\\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.stderr_text.find("cannot understand: frob\\x1B[2J\\x09x\\x5C\n"), std::string::npos)
        << r.stderr_text;
}

TEST_F(HeadlessDriver, WritesShotsAsPng) {
    EXPECT_EQ(run("nomouse\nkey x\nshot frame\n").status, 124);
    // A PNG's signature starts with a byte that is not a letter, so the name is at offsets 1 to 3.
    EXPECT_EQ(read("out/frame.png").substr(1, 3), "PNG");
}

}  // namespace
