// The command line: what each argument list asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/command_line.h"

namespace solis {
namespace {

// Feeds argument lists to parse_command_line and checks the action and keyboard flag it returns,
// then checks the usage and version texts. parse puts a program name in front, as a real argv has,
// so the cases list only what a user would type. It takes its vector by value, which leaves the
// case unchanged for the failure message.
CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "solis-tarot");
    return parse_command_line(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, EachArgumentListAsksForItsAction) {
    struct Case {
        std::vector<const char*> args;
        CommandLine::Action action;
        bool keyboard;
    };
    // The action and the flag are checked separately: "--keyboard" given before "--help" still
    // sets the flag, although the action is Help.
    const Case cases[] = {
        {{}, CommandLine::Run, false},
        {{"--keyboard"}, CommandLine::Run, true},
        {{"--help"}, CommandLine::Help, false},
        {{"-h"}, CommandLine::Help, false},
        {{"--version"}, CommandLine::Version, false},
        {{"--version", "--help"}, CommandLine::Version, false},  // the first one decides
        {{"--help", "--version"}, CommandLine::Help, false},
        {{"--keyboard", "--help"}, CommandLine::Help, true},
        // Anything else is ignored, as it always was.
        {{"card.put", "-x", "--Keyboard", "--helpme", "/Q"}, CommandLine::Run, false},
        {{"reading", "--keyboard", "extra"}, CommandLine::Run, true},
        // After "--" nothing is an option.
        {{"--", "--help", "--keyboard"}, CommandLine::Run, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Joins the arguments for the failure message, each followed by a space; an empty list
        // gives an empty string.
        for (const char* a : c.args) (shown += a) += ' ';
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.keyboard, c.keyboard) << shown;
    }
}

TEST(CommandLine, UsageNamesEveryOptionAndVersionTheRelease) {
    const std::string usage = usage_text();
    for (const char* must : {"Usage: solis-tarot", "--keyboard", "--help", "--version", "Other arguments are ignored",
                             "SOLIS_PRINTER", "SOLIS_DATA_DIR", "solis-tarot(6)"})
        EXPECT_NE(usage.find(must), std::string::npos) << must;
    EXPECT_EQ(usage.back(), '\n');
    // The whole text is compared, so the single closing newline counts too.
    EXPECT_EQ(version_text(), std::string("Solis Tarot ") + SOLIS_VERSION + "\n");
}

}  // namespace
}  // namespace solis
