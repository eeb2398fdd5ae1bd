// SPDX-License-Identifier: MIT
// The headless driver's table of script steps against the parser and against the two documents
// that list the steps for users: the README's table and the manual's SCRIPTS section.
#include "platform/host/headless/script_steps.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/headless/headless_host.h"
#include "platform/host/headless/script.h"
#include "platform/pc.h"

namespace {

using platform::headless::kScriptSteps;
using platform::headless::ScriptStep;

std::string read_source_file(const std::string& name) {
    std::ifstream in(std::string(VELDRAN_SOURCE_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string usage(const ScriptStep& step) {
    const std::string arguments = step.arguments;
    return arguments.empty() ? std::string(step.name) : step.name + (" " + arguments);
}

std::vector<std::string> lines_between(const std::string& text, const std::string& first,
                                       const std::string& last) {
    std::vector<std::string> out;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(first, 0) == 0) {
            inside = true;
        } else if (inside && line.rfind(last, 0) == 0) {
            break;
        } else if (inside) {
            out.push_back(line);
        }
    }
    return out;
}

std::string upper(std::string word) {
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

TEST(ScriptSteps, TheParserTakesEveryStepInItsForm) {
    std::string script, opening;
    for (const ScriptStep& step : kScriptSteps) {
        std::string line = step.name;
        std::istringstream arguments(step.arguments);
        for (std::string argument; arguments >> argument;) {
            line += argument == "NAME" ? (std::string(step.name) == "key" ? " a" : " name") : " 1";
        }
        // nomouse comes first, then open, which must be the first step after it.
        const std::string name = step.name;
        if (name == "nomouse" || name == "open") {
            opening += line + "\n";
        } else {
            script += line + "\n";
        }
    }
    script = opening + script;
    platform::Pc pc;
    platform::headless::HeadlessHost host(pc);
    platform::headless::ScriptOutput output;
    // Every link is a bad one here: it replays nothing.
    output.open = [](const std::string&, bool) {};
    const auto result = platform::headless::parse_script(script, "steps", host, output);
    EXPECT_TRUE(result.ok) << result.error << "\n" << script;
}

TEST(ScriptSteps, TheReadmeListsEveryStepAsTheTableHasIt) {
    const std::vector<std::string> rows = lines_between(
        read_source_file("README.md"), "<!-- script steps -->", "<!-- end of script steps -->");
    std::vector<std::string> expected = {"| step | what it does |", "|---|---|"};
    for (const ScriptStep& step : kScriptSteps) {
        expected.push_back("| `" + usage(step) + "` | " + step.description + " |");
    }
    EXPECT_EQ(rows, expected);
}

// The manual gives each step a tag, ".It Ic NAME Ar ARGUMENTS", two steps of one tag parted by
// " , ". Its descriptions are longer than the table's; the names and arguments must agree.
TEST(ScriptSteps, TheManualListsEveryStepWithItsArguments) {
    std::vector<std::string> listed;
    for (const std::string& line :
         lines_between(read_source_file("packaging/man/veldran.1"), ".Sh SCRIPTS", ".Sh ")) {
        if (line.rfind(".It Ic ", 0) != 0) continue;
        std::istringstream words(line.substr(4));
        std::string step;
        for (std::string word; words >> word;) {
            if (word == "Ic" || word == "Ar") continue;
            if (word == ",") {
                listed.push_back(step);
                step.clear();
                continue;
            }
            step += step.empty() ? word : " " + upper(word);
        }
        listed.push_back(step);
    }
    std::vector<std::string> expected;
    for (const ScriptStep& step : kScriptSteps) expected.push_back(usage(step));
    EXPECT_EQ(listed, expected);
}

}  // namespace
