// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each argument list asks for, and what is printed for it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "program/command_line.h"

namespace solis {
namespace {

// Pins down both halves of command-line handling: how an argument list becomes a CommandLine, and
// what text and exit status that value then yields. The first two tests go through this helper,
// which puts the program name in front as main would receive it, and compare the fields of the
// result. The stream tests pass a CommandLine on to answer_command_line with files in place of the
// standard streams. The last two tests look only at the fixed usage and version texts. No state is
// shared between tests.
CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "solis-tarot");
    return parse_command_line(static_cast<int>(args.size()), args.data());
}

// Joins the arguments for a failure message, with a space after each one. An empty list gives an
// empty text, and an empty argument shows only as its space.
std::string shown(const std::vector<const char*>& args) {
    std::string text;
    for (const char* a : args) (text += a) += ' ';
    return text;
}

// The keyboard flag is checked whatever the action is: "--keyboard --help" must give Help with the
// flag still set, because the option was read before help ended the reading.
TEST(ProgramCommandLine, EachArgumentListAsksForItsAction) {
    struct Case {
        std::vector<const char*> args;
        CommandLine::Action action;
        bool keyboard;
    };
    const Case cases[] = {
        {{}, CommandLine::Run, false},
        {{"--keyboard"}, CommandLine::Run, true},
        {{"--keyboard", "--keyboard"}, CommandLine::Run, true},
        {{"--help"}, CommandLine::Help, false},
        {{"-h"}, CommandLine::Help, false},
        {{"-hx"}, CommandLine::Help, false},  // nothing after the first -h is read
        {{"--version"}, CommandLine::Version, false},
        {{"--version", "--help"}, CommandLine::Version, false},  // the first one decides
        {{"--help", "--version"}, CommandLine::Help, false},
        {{"--keyboard", "--help"}, CommandLine::Help, true},
        // An unambiguous beginning of a long option is that option, as with getopt_long.
        {{"--key"}, CommandLine::Run, true},
        {{"--k"}, CommandLine::Run, true},
        {{"--h"}, CommandLine::Help, false},
        {{"--vers"}, CommandLine::Version, false},
        // Help and version end the reading before a later error...
        {{"--help", "--frobnicate"}, CommandLine::Help, false},
        {{"--version", "stray"}, CommandLine::Version, false},
        // ...and operands are only looked at after every option, wherever they stand.
        {{"stray", "--help"}, CommandLine::Help, false},
        {{"--", "x", "--version"}, CommandLine::UsageError, false},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        // The parser's own error text goes into the message, so a row that unexpectedly ends as a
        // usage error shows why.
        EXPECT_EQ(line.action, c.action) << shown(c.args) << line.error;
        EXPECT_EQ(line.keyboard, c.keyboard) << shown(c.args);
        // Checks both directions: a usage error must carry a text, and any other action must leave
        // the text empty.
        EXPECT_EQ(line.error.empty(), c.action != CommandLine::UsageError) << shown(c.args);
    }
}

// Compares whole messages, so the wording, the quotes and the program name in front are all fixed.
// The text ends without a newline; that is added when it is printed.
TEST(ProgramCommandLine, WrongArgumentsAreNamedAsGnuProgramsNameThem) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // An abbreviation is resolved before its argument is refused, so "--key=1" is reported under
    // the full name '--keyboard'. Only a beginning of an option counts as one: "--keyboards" is
    // longer than the option and stays unrecognized, named as it was typed.
    const Case cases[] = {
        {{"--frobnicate"}, "solis-tarot: unrecognized option '--frobnicate'"},
        {{"--keybaord"}, "solis-tarot: unrecognized option '--keybaord'"},
        {{"--Keyboard"}, "solis-tarot: unrecognized option '--Keyboard'"},  // case counts
        {{"--keyboards"}, "solis-tarot: unrecognized option '--keyboards'"},
        {{"--helpme"}, "solis-tarot: unrecognized option '--helpme'"},
        {{"--frob=1"}, "solis-tarot: unrecognized option '--frob=1'"},
        {{"--help=yes"}, "solis-tarot: option '--help' doesn't allow an argument"},
        {{"--key=1"}, "solis-tarot: option '--keyboard' doesn't allow an argument"},
        {{"--keyboard="}, "solis-tarot: option '--keyboard' doesn't allow an argument"},
        // "--=" begins every long option.
        {{"--="}, "solis-tarot: option '--=' is ambiguous; possibilities: '--keyboard' '--help' '--version'"},
        {{"-x"}, "solis-tarot: invalid option -- 'x'"},
        {{"-xh"}, "solis-tarot: invalid option -- 'x'"},
        {{"-K"}, "solis-tarot: invalid option -- 'K'"},
        {{"foo"}, "solis-tarot: extra operand 'foo'"},
        {{"card.put", "/Q"}, "solis-tarot: extra operand 'card.put'"},  // the first operand is named
        {{"-"}, "solis-tarot: extra operand '-'"},
        {{""}, "solis-tarot: extra operand ''"},
        {{"--", "--help"}, "solis-tarot: extra operand '--help'"},  // after "--" nothing is an option
        {{"--", "--"}, "solis-tarot: extra operand '--'"},
        {{"--keyboard", "reading"}, "solis-tarot: extra operand 'reading'"},
        // An option error is met while reading the options, before the operands are judged.
        {{"stray", "--frobnicate"}, "solis-tarot: unrecognized option '--frobnicate'"},
        {{"--frobnicate", "--help"}, "solis-tarot: unrecognized option '--frobnicate'"},
        {{"--frobnicate", "-x"}, "solis-tarot: unrecognized option '--frobnicate'"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, CommandLine::UsageError) << shown(c.args);
        EXPECT_EQ(line.error, c.error) << shown(c.args);
    }
}

// The text `answer_command_line` writes on each stream, and its status.
struct Answer {
    int status;
    std::string out, err;
};

// Takes over the stream: it is closed here, which also deletes a file made by tmpfile, so the
// caller must not use it again.
std::string read_back(std::FILE* f) {
    std::string text;
    // Besides going back to the start, this is the repositioning that C requires between writing
    // to a stream and reading from it.
    std::rewind(f);
    // The character is kept in an int so that EOF stays distinct from a byte of value 0xFF; it is
    // narrowed only once it is known to be data.
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

// Runs an argument list through parsing and answering, with a separate file for each stream, so
// that text sent to the wrong one shows up in the comparison.
Answer answer(std::vector<const char*> args) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (!out || !err) ADD_FAILURE() << "no temporary file";
    Answer a;
    a.status = answer_command_line(parse(std::move(args)), out, err);
    a.out = read_back(out);
    a.err = read_back(err);
    return a;
}

TEST(ProgramCommandLine, AnswersGoToTheirStreamWithTheirStatus) {
    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, usage_text());
    EXPECT_EQ(help.err, "");

    const Answer version = answer({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, version_text());
    EXPECT_EQ(version.err, "");

    // A usage error has status 2, apart from the 1 for an answer that could not be written, and
    // leaves standard output empty so that a pipe receives nothing.
    const Answer wrong = answer({"--frobnicate"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err,
              "solis-tarot: unrecognized option '--frobnicate'\n"
              "Try 'solis-tarot --help' for more information.\n");
}

// Every write to /dev/full fails for lack of space, but a short text can wait in the stdio buffer
// without an error. Status 1 therefore depends on the stream being flushed and checked before
// answer_command_line returns; the fclose below comes too late to change it.
TEST(ProgramCommandLine, AnswerThatCannotBeWrittenFails) {
    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full) GTEST_SKIP() << "no /dev/full";
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    // Built by hand instead of parsed, so the result depends on the writing alone.
    CommandLine help;
    help.action = CommandLine::Help;
    EXPECT_EQ(answer_command_line(help, full, err), 1);
    std::fclose(full);
    std::fclose(err);
}

TEST(ProgramCommandLine, UsageNamesEveryOptionAndWhereToReportProblems) {
    const std::string usage = usage_text();
    for (const char* must : {"Usage: solis-tarot", "--keyboard", "--help", "--version", "takes no other arguments",
                             "SOLIS_PRINTER", "SOLIS_DATA_DIR", "solis-tarot(6)", "Report problems to <",
                             "home page: <https://"})
        EXPECT_NE(usage.find(must), std::string::npos) << must;
    // The word may not appear anywhere in the usage text, not even in another sense.
    EXPECT_EQ(usage.find("ignored"), std::string::npos) << "arguments are no longer ignored";
    EXPECT_EQ(usage.back(), '\n');
}

TEST(ProgramCommandLine, VersionGivesReleaseCopyrightLicenceAndNoWarranty) {
    const std::string text = version_text();
    std::vector<std::string> lines;
    // Splits the text at newlines. After a final newline the position equals the size and the loop
    // ends; text left without one makes find return npos, which stops the test before the substr.
    for (std::size_t at = 0; at < text.size();) {
        const auto end = text.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "the last line has no newline";
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    // Fatal, because the lines are indexed below. Four lines also keep the last line distinct from
    // the three checked by position.
    ASSERT_GE(lines.size(), 4u) << text;
    // The first line is for programs: the version proper follows the last space.
    EXPECT_EQ(lines.front(), std::string("Solis Tarot ") + SOLIS_VERSION);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix; the rest of the line is left open.
    EXPECT_EQ(lines[1].rfind("Copyright (C) 2026 ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.");
    EXPECT_EQ(lines.back(), "There is NO WARRANTY, to the extent permitted by law.");
    EXPECT_NE(text.find("This is free software: you are free to change and redistribute it.\n"), std::string::npos);
}

}  // namespace
}  // namespace solis
