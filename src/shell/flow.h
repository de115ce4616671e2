#pragma once
// The screen flow: one flat state machine. Each screen runs until it hands over and returns the
// screen to enter next; the run loop enters it. Nothing nests from one screen to the next.

#include "platform/data_dir.h"
#include "platform/platform.h"
#include "reading/spreads.h"
#include "shell/context.h"

namespace solis {

struct Screen {
    enum Kind : std::uint8_t { KeyMenu, MouseMenu, KeyReading, MouseReading, Lookup } kind = KeyMenu;
    DeckId deck = DeckId::Major22;
    int spread = 0;  // reading screens only
    bool operator==(const Screen&) const = default;
};

Screen reading_screen(const ScreenRef& ref);
Screen run_screen(Context& c, const Screen& screen);

// Shared redraws and hand-overs.
Screen MouseCheck(Context& c);    // the 22-card main menu of the input mode
Screen MouseCheck78(Context& c);  // the same for the full deck
Screen MouseCheckFor(Context& c, DeckId deck);
void MainSet(Context& c);   // back from a reading screen to a main menu
Screen ManualSet(Context& c);  // opens the manual card lookup
void ReadScreen(Context& c);   // redraw of a spread screen
Screen Opt(Context& c);        // back to the reading screen in use after a reveal
Screen Optdisp13(Context& c);  // back to the lookup's prompt after a card was shown there

// Start-up steps.
bool music_driver_present(const std::string& current_dir, const std::string& path_variable);
void Path(Context& c);
void Initscreen(Context& c);
void Main(Context& c);  // the opening screen

// Runs the whole program on a machine; returns the exit status.
int run_program(Platform& platform, const DataDir& data);

}  // namespace solis
