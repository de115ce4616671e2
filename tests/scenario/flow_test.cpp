// SPDX-License-Identifier: GPL-3.0-or-later
// The screen flow from start-up: menus, deck and mode changes, help, printing, quitting, music.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "harness.h"
#include "model/catalogue.h"

namespace solis::test {
namespace {

namespace fs = std::filesystem;

// The leading spaces are part of the drawn text: shows_text draws the whole string from x 40, so
// trimming them would move the letters and break each match at 40, 8.
const char* kTitle22 = "                         Solis Tarot 22 Card Deck";
const char* kTitle78 = "                         Solis Tarot 78 Card Deck";

// PATH set for one test, with or without an SBSIM entry.
class PathGuard {
public:
    // PATH is copied before setenv replaces it, because the pointer from getenv may not outlive
    // the change. An unset PATH is taken as empty, since a std::string cannot be built from null.
    explicit PathGuard(const std::string& dir) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", dir.c_str(), 1);
    }
    // The environment belongs to the whole process, so without this the PATH of one test would
    // carry over into the tests that run after it. The guard must stay in scope until the scenario
    // has run.
    ~PathGuard() { setenv("PATH", old_.c_str(), 1); }

private:
    std::string old_;
};

// Gives an empty directory for each name. The process id keeps simultaneous runs apart, and
// anything left under the same path is removed first. A second call with the same name in one run
// wipes what the first call's user put there, so the names must differ.
fs::path temp_dir(const std::string& name) {
    const fs::path d = fs::temp_directory_path() / ("solis-flow-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

TEST(FlowStartup, QuitFromTheFirstMenuEndsWithStatusZeroAndTheTextModeRestored) {
    Scenario sc;
    sc.p.push_key(' ');
    sc.p.push_key('q');
    EXPECT_EQ(sc.run(), 0);
    EXPECT_FALSE(sc.p.script_ended());
    EXPECT_EQ(sc.p.text_mode_restored, 1);
    // The sum of the two waits, 3000 + 1000 ms, measured on the scenario's virtual clock. It is a
    // lower bound, so further delays before quitting do no harm.
    EXPECT_GE(sc.p.virtual_ms, 4000u) << "3 s of title and 1 s of opening screen";
}

TEST(FlowStartup, KeyboardOptionStartsInTheKeyboardMenusThoughAMouseAnswers) {
    // With a mouse the first menu is the mouse menu, where a spread's letter does nothing; with
    // --keyboard it is the keyboard menu, as on a machine without a mouse, and B starts the Celtic
    // Cross. W then finds no mouse mode to go back to.
    for (const bool keyboard : {false, true}) {
        Scenario sc;
        sc.p.has_mouse = true;
        sc.options.keyboard = keyboard;
        sc.p.push_key(' ');
        sc.p.push_key('w');
        sc.p.push_key('b');
        sc.p.push_snapshot();
        sc.p.push_key('Q');
        EXPECT_EQ(sc.run(), 0);
        ASSERT_EQ(sc.p.snapshots.size(), 1u);
        // This title belongs to the spread's layout. Without the option B must leave the mouse
        // menu up, so the text has to be missing; one comparison with the flag then covers both
        // runs.
        const bool celtic = shows_text(sc.p.snapshots[0], 280, 24, "Celtic Cross", 0);
        EXPECT_EQ(celtic, keyboard) << (keyboard ? "--keyboard" : "no option");
    }
}

TEST(FlowStartup, AKeyPressedDuringTheTitleIsTakenByTheOpeningScreen) {
    Scenario sc;
    sc.p.push_key('A');  // already waiting when the opening screen asks for a key
    sc.p.push_snapshot();
    sc.p.push_key('Q');
    EXPECT_EQ(sc.run(), 0);
    ASSERT_EQ(sc.p.snapshots.size(), 1u);
    // The key was eaten by the opening screen, so no spread started: the menu shows the deck title.
    EXPECT_TRUE(shows_text(sc.p.snapshots[0], 40, 8, kTitle22, 14));
    // The print entry stands on the bar of a spread's layout, so its absence here confirms that A
    // did not start a spread.
    EXPECT_TRUE(shows_text(sc.p.snapshots[0], 0, 24, "\xBA P. Print", 0) == false);
}

// The table fixes three rules: SBSIM.COM does not count, a directory called SBSIM does, and PATH
// is searched beyond its first entry, as in the fourth case, where only the second entry holds the
// name.
TEST(FlowStartup, MusicDriverIsFoundByExactNameInTheCurrentDirectoryOrOnThePath) {
    const fs::path none = temp_dir("none"), file = temp_dir("file"), com = temp_dir("com"), dir = temp_dir("dir");
    std::ofstream(file / "SBSIM") << "";
    std::ofstream(com / "SBSIM.COM") << "";
    fs::create_directories(dir / "SBSIM");
    struct Case { std::string cwd, path; bool found; };
    const Case cases[] = {
        {none.string(), "", false},
        {file.string(), "", true},
        {none.string(), com.string(), false},
        {none.string(), none.string() + ":" + dir.string(), true},
        {none.string(), file.string(), true},
    };
    for (const Case& k : cases) EXPECT_EQ(music_driver_present(k.cwd, k.path), k.found) << k.cwd << " | " << k.path;
}

TEST(FlowMusic, CuesOnlyWithTheDriverAndOnlyAtTheirMoments) {
    const fs::path with = temp_dir("music");
    std::ofstream(with / "SBSIM") << "";
    {
        // Declared ahead of the Scenario so that PATH already names the directory with the driver
        // whenever the program looks for it.
        PathGuard path(with.string());
        Scenario sc;
        sc.p.push_keys(" B");
        sc.p.push_key(keys::kEsc);
        // From the main menu X changes the deck, L opens the look-up and q quits from there.
        sc.p.push_keys("XLq");
        EXPECT_EQ(sc.run(), 0);
        const std::vector<std::string> expected = {"MUSIC /Q /START:1", "MUSIC /Q /STOP", "MUSIC /Q /START:5",
                                                   "MUSIC /Q /STOP", "MUSIC /Q /START:7"};
        // The whole list is compared in order, so a missing cue, an extra one or two swapped ones
        // fail alike.
        EXPECT_EQ(sc.p.commands, expected);
    }
    {
        PathGuard path(temp_dir("silent").string());
        Scenario sc;
        sc.p.push_keys(" BAq");
        EXPECT_EQ(sc.run(), 0);
        EXPECT_TRUE(sc.p.commands.empty());
    }
}

TEST(FlowMenus, DeckSwitchRedrawsTheTitleAndMeaninglessKeysChangeNothing) {
    Scenario sc;
    auto& p = sc.p;
    p.push_key(' ');
    p.push_snapshot();  // 0: 22-card menu
    // Each of these has no effect in this menu: P prints only from a spread, for example, and W
    // has no mouse menu to go to because the scenario has no mouse.
    for (std::uint16_t k : {keys::kEsc, keys::ascii('p'), keys::kUp, keys::kF1, keys::ascii('w'), keys::ascii('1')})
        p.push_key(k);
    p.push_snapshot();  // 1: unchanged
    p.push_key('x');
    p.push_snapshot();  // 2: 78-card menu
    p.push_key('X');
    p.push_snapshot();  // 3: 22 again
    p.push_key('Q');
    ASSERT_EQ(sc.run(), 0);
    ASSERT_EQ(p.snapshots.size(), 4u);
    EXPECT_TRUE(shows_text(p.snapshots[0], 40, 8, kTitle22, 14));
    EXPECT_EQ(p.snapshots[0], p.snapshots[1]);
    EXPECT_TRUE(shows_text(p.snapshots[2], 40, 8, kTitle78, 14));
    // Needed beside the check above, because shows_text looks only at the pixels its text sets. If
    // 78 were drawn over 22 without erasing it, both titles would match, and only this line would
    // notice.
    EXPECT_FALSE(shows_text(p.snapshots[2], 40, 8, kTitle22, 14));
    // Whole frames are compared, so going to the other deck and back must leave no stray pixel
    // anywhere on the screen.
    EXPECT_EQ(p.snapshots[0], p.snapshots[3]);
}

// The user's manual from a main menu and a spread's help: shown until a key, then the screen
// that was there comes back as it was. Position keys the spread lacks change nothing.
TEST(FlowMenus, ManualAndHelpShowUntilAKeyThenTheScreenComesBack) {
    // The keys in before lead to the screen under test, and those in ignored must leave it
    // unchanged. The title is what z must then bring up: the manual from a menu, the spread's own
    // help from a spread.
    struct Case { const char* before; const char* ignored; const char* title; };
    const Case cases[] = {
        {" ", "", "Solis Tarot User's Manual"},
        {" d", "bm", "Daily Horoscope"},  // the Daily Horoscope has one position
    };
    for (const Case& k : cases) {
        Scenario sc;
        auto& p = sc.p;
        p.push_keys(k.before);
        p.push_snapshot();  // 0: before
        p.push_keys(k.ignored);
        p.push_snapshot();  // 1: unchanged
        p.push_key('z');
        p.push_snapshot();  // 2: the screen of texts
        p.push_key(' ');
        p.push_snapshot();  // 3: as before
        p.push_key('Q');
        ASSERT_EQ(sc.run(), 0) << k.title;
        ASSERT_EQ(p.snapshots.size(), 4u);
        EXPECT_EQ(p.snapshots[0], p.snapshots[1]) << k.title;
        EXPECT_TRUE(shows_text(p.snapshots[2], 200, 75, k.title, 3, 4, 4));
        EXPECT_TRUE(shows_text(p.snapshots[2], 200, 455, "Press any key to continue...", 2)) << k.title;
        EXPECT_EQ(p.snapshots[0], p.snapshots[3]) << k.title;
    }
}

// The worked example: keyboard, 22-card deck, Celtic Cross: B, A, any key, P, Esc, Q.
TEST(FlowReading, CelticCrossFromTheKeyboardPrintsAndReturns) {
    Scenario sc;
    auto& p = sc.p;
    p.push_key(' ');
    p.push_snapshot();  // 0: menu
    p.push_key('b');
    p.push_snapshot();  // 1: layout
    p.push_key('a');
    p.push_snapshot();  // 2: revealed
    p.push_key(' ');
    p.push_snapshot();  // 3: layout again
    p.push_key('p');
    p.push_snapshot();  // 4: after printing, unchanged
    p.push_key(keys::kEsc);
    p.push_snapshot();  // 5: main menu
    p.push_key('Q');
    ASSERT_EQ(sc.run(), 0);
    ASSERT_EQ(p.snapshots.size(), 6u);
    const auto& s = p.snapshots;
    EXPECT_TRUE(shows_text(s[1], 0, 24, std::string("\xBA") + " P. Print", 0));
    EXPECT_TRUE(shows_text(s[1], 280, 24, "Celtic Cross", 0));
    EXPECT_TRUE(shows_text(s[1], 322, 212, "A", 2));
    EXPECT_TRUE(shows_text(s[2], 210, 330, "THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:", 15));
    // The deal depends on the second at which the spread starts, so this card holds only while the
    // scenario's starting time stays the same. The report checks below rest on the same deal.
    EXPECT_TRUE(shows_text(s[2], 210, 80, "21  The World", 12, 4, 4));
    EXPECT_EQ(s[1], s[3]) << "the layout comes back as it was";
    EXPECT_EQ(s[3], s[4]) << "printing leaves the screen alone";
    ASSERT_EQ(p.capture.reports.size(), 1u);
    const std::string& r = p.capture.reports[0];
    // rfind with position 0 can match only at the very start, so this asks whether the report
    // begins with the text without searching the rest.
    EXPECT_EQ(r.rfind("THE CELTIC CROSS SPREAD \n\n\n\rCard Number 21 - THE WORLD \n\r", 0), 0u);
    // Sections count from 0 in the fixture, so house 7 is section 6. The record number, 14, is not
    // the card's own number, 21.
    EXPECT_NE(r.find(major_line(14, 6, false, 0) + "\n\r"), std::string::npos) << "World, house 7, upright";
    EXPECT_TRUE(shows_text(s[5], 40, 8, kTitle22, 14));
    EXPECT_TRUE(shows_text(s[5], 232, 24, "Card Spread Selection Menu", 0));
}

TEST(FlowReading, PrinterNotReadyShowsTheMessageAndComesBackToTheSameLayout) {
    Scenario sc;
    auto& p = sc.p;
    // With this status the print command must show its message and send nothing, which the empty
    // list of reports confirms at the end.
    p.capture.status_byte = 0xD0;
    p.push_keys(" b");
    p.push_snapshot();  // 0: layout
    p.push_key('p');
    p.push_snapshot();  // 1: message
    p.push_key(' ');
    p.push_snapshot();  // 2: erased, same layout
    // A tells the two screens apart: in a spread it reveals position A, while in the main menu it
    // would start another spread.
    p.push_key('a');    // still the Celtic Cross screen
    p.push_snapshot();  // 3
    p.push_key(' ');
    p.push_key('Q');
    ASSERT_EQ(sc.run(), 0);
    ASSERT_EQ(p.snapshots.size(), 4u);
    EXPECT_TRUE(shows_text(p.snapshots[1], 5, 400, "Error occurred with printer", 15));
    EXPECT_TRUE(shows_text(p.snapshots[1], 5, 420, "Press any key to continue...", 15));
    EXPECT_EQ(p.snapshots[0], p.snapshots[2]);
    EXPECT_TRUE(p.capture.reports.empty());
    EXPECT_TRUE(shows_text(p.snapshots[3], 210, 330, "THE FOLLOWING DESCRIBES THE QUERENT OR SUBJECT:", 15));
}

TEST(FlowReading, TwoStartsInOneSecondDealAlikeAndALaterSecondDealsAnew) {
    for (const bool clock_moves : {false, true}) {
        Scenario sc;
        auto& p = sc.p;
        p.advance_calendar_with_delays = clock_moves;  // the shuffle animation takes about 2 s
        // The first A starts a spread from the menu and the second reveals its position A, so the
        // snapshot shows a dealt card.
        p.push_keys(" aa");
        p.push_snapshot();
        p.push_key(' ');
        p.push_key(keys::kEsc);
        p.push_keys("aa");
        p.push_snapshot();
        p.push_key(' ');
        p.push_key('Q');
        ASSERT_EQ(sc.run(), 0);
        ASSERT_EQ(p.snapshots.size(), 2u);
        // With the clock moving, the delays of the first spread put the second start in a later
        // second. Two different seconds could still deal the same card to position A, so this
        // relies on the scenario's fixed starting time.
        if (clock_moves) EXPECT_NE(p.snapshots[0], p.snapshots[1]);
        else EXPECT_EQ(p.snapshots[0], p.snapshots[1]);
    }
}

TEST(FlowLookup, LeavesToThe22CardMenuWhicheverDeckOpenedIt) {
    struct Case { const char* keys; bool esc; };
    // Both cases switch to the 78-card deck before opening the look-up, so finding the 22-card
    // title afterwards shows that leaving it changed the deck. One leaves by entering 88, the
    // other by Esc.
    for (const Case& k : {Case{" xL88\r", false}, Case{" xL", true}}) {
        Scenario sc;
        sc.p.push_keys(k.keys);
        if (k.esc) sc.p.push_key(keys::kEsc);
        sc.p.push_snapshot();
        sc.p.push_key('Q');
        ASSERT_EQ(sc.run(), 0) << k.keys;
        ASSERT_EQ(sc.p.snapshots.size(), 1u);
        EXPECT_TRUE(shows_text(sc.p.snapshots[0], 40, 8, kTitle22, 14)) << k.keys;
        EXPECT_FALSE(sc.p.script_ended());
    }
}

TEST(FlowLookup, QuitsOn99AndOnLowerCaseQOnly) {
    for (const char* keys : {" L99\r", " LQq"}) {
        Scenario sc;
        sc.p.push_keys(keys);
        EXPECT_EQ(sc.run(), 0) << keys;
        EXPECT_FALSE(sc.p.script_ended()) << keys;
        EXPECT_EQ(sc.p.text_mode_restored, 1);
    }
}

TEST(FlowLookup, EntriesActAsTheLineEditorSays) {
    Scenario sc;
    auto& p = sc.p;
    p.push_keys(" L");
    // The entry holds two digits, so the 3 is dropped and Enter acts on 12.
    p.push_keys("123\r");  // 12: The Hanged Man
    p.push_snapshot();     // 0
    p.push_key(' ');
    // The backspace empties the entry again, and Enter on an empty entry repeats the last number
    // acted on.
    p.push_keys("7\b\r");  // acts on 12 again
    p.push_snapshot();     // 1
    p.push_key(' ');
    p.push_keys("0\r");    // nothing
    p.push_snapshot();     // 2
    p.push_keys("z");
    p.push_snapshot();     // 3: the number table
    // One past the last card, 78, so it is refused just as 0 is.
    p.push_keys("79\r");   // nothing; the table stays
    p.push_snapshot();     // 4
    p.push_keys("22\r");   // The Fool with its full-deck text
    p.push_snapshot();     // 5
    p.push_key(' ');
    p.push_keys("99\r");
    ASSERT_EQ(sc.run(), 0);
    ASSERT_EQ(p.snapshots.size(), 6u);
    const auto& s = p.snapshots;
    EXPECT_TRUE(shows_text(s[0], 210, 80, "12  The Hanged Man", 12, 4, 4));
    EXPECT_TRUE(shows_text(s[0], 210, 300, card(12).reversed1, 3));
    EXPECT_EQ(s[0], s[1]);
    EXPECT_TRUE(shows_text(s[3], 224, 158, "Enter the face value of the Major Arcane (1 - 22).", 2));
    EXPECT_TRUE(shows_text(s[4], 224, 430, "Example: The Ten of Coins = 78", 2));
    EXPECT_TRUE(shows_text(s[5], 210, 80, "22  The Fool", 12, 4, 4));
    EXPECT_TRUE(shows_text(s[5], 35, 380, full_line(22, 0), 12));
    EXPECT_TRUE(shows_text(s[5], 35, 460, full_line(22, 4), 12));
}

}  // namespace
}  // namespace solis::test

namespace solis::test {
namespace {

TEST(FlowQuit, QOnEveryKindOfScreenEndsWithStatusZero) {
    struct Case { const char* name; bool mouse; const char* keys; };
    const Case cases[] = {
        {"keyboard menu 78", false, " xq"},     {"keyboard reading 22", false, " bQ"},
        {"keyboard reading 78", false, " xkq"},  {"revealed then reading", false, " ba q"},
        {"mouse menu", true, " q"},              {"after help", false, " z q"},
    };
    for (const Case& k : cases) {
        Scenario sc;
        sc.p.has_mouse = k.mouse;
        sc.p.push_keys(k.keys);
        sc.p.push_keys("AAAA");  // never reached
        EXPECT_EQ(sc.run(), 0) << k.name;
        EXPECT_FALSE(sc.p.script_ended()) << k.name;
        // The four A's must all be left over. Had the program missed the q and read on, it would
        // have used some of them and the count would be lower.
        EXPECT_EQ(sc.p.events_left(), 4u) << k.name;
        EXPECT_EQ(sc.p.text_mode_restored, 1) << k.name;
    }
}

}  // namespace
}  // namespace solis::test
