// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/info.h"

#include "drawing/frame.h"
#include "drawing/help_texts.h"
#include "drawing/pictures.h"
#include "drawing/style.h"
#include "model/context.h"

namespace solis {

namespace {

// Draws the title screen, the notices, the manual and the help for a spread through the context's
// graphics object. The text-area screens share one sequence: heading in the title style, lines in
// the body style, then the red closing line, which relies on the body font still being set. Intro
// and Wisdom also set the background and text alignment, while Notices and SpreadHelp draw with
// whatever alignment is in force. The title and notice texts are constants here; the manual and
// help lines come from help_texts.h.
constexpr TitleTexts kTitle = {
    "     Solis Tarot  ",
    "The Cards of the Sun",
    {{
        "Solis Tarot -- readings of the Major Arcane and the full deck",
        "Card designs, pictures and texts are original to Solis Tarot.",
        "Fonts: the Hershey Fonts and the Linux console-setup font.",
        "For entertainment only -- Not for commercial use.",
    }},
};

// Each y is an absolute screen row, so an inserted line means moving those below it. Lines of a
// paragraph are 15 apart, and the last, at 370, must stay above the closing line at 455.
constexpr PlacedLine kNoticeLines[] = {
    // The program.
    {125, "Solis Tarot reads the cards of the 22 card Major"},
    {140, "Arcane and of the full 78 card deck in eleven spreads."},
    {155, "The program is original to Solis Tarot."},
    // The card designs, and the screen font.
    {180, "The card designs, the card back, the lady picture and"},
    {195, "the interpretation texts are original to Solis Tarot."},
    {210, "The screen text font is the public domain console"},
    {225, "font of the Linux console-setup package."},
    // The music files.
    {250, "Music plays when an outside MUSIC program is installed"},
    {265, "and an SBSIM entry is found; see the README."},
    // The sound programs, and the stroke fonts.
    {295, "This program uses SBFMDRV, SBMIDI, SBSIM"},
    {310, "and MUSIC files installed with Sound Blaster."},
    {325, "The Hershey Fonts were originally created by Dr. A. V."},
    {340, "Hershey while working at the U. S. National Bureau of"},
    {355, "Standards.  The format of the Font data was originally"},
    {370, "created by James Hurt, Cognition, Inc."},
};

constexpr const char* kNoticesHeading = "Notices";

// The title screen: the titles, the picture of the Sun with a band across it, the notices.
constexpr int kTitleX = 165, kTitleY = 20, kSubtitleY = 50;
constexpr int kTitlePictureX = 231, kTitlePictureY = 100;
constexpr int kBandX = 220, kBandY = 373;
constexpr int kNoticeX = 73, kNoticeY = 430, kNoticeStep = 10;
// The manual's own notice, above "Press any key".
constexpr int kManualNoticeY = 435;

void title_style(Context& c) {
    c.g.settextstyle(TextFont::Gothic, kTitleSize);
    c.g.setcolor(colour::kOrange);
}

void body_style(Context& c) {
    c.g.settextstyle(TextFont::Bitmap, kBitmapSize);
    c.g.setcolor(colour::kLightGrey);
}

void close_line(Context& c) {
    c.g.setcolor(colour::kRed);
    c.g.outtextxy(kInfoX, kInfoCloseY, kPressAnyKey);
}

void Title(Context& c) {
    const std::optional<ImageBlock> picture = load_picture(c, "card22.put");
    music(c, "MUSIC /Q /START:1");
    title_style(c);
    c.g.outtextxy(kTitleX, kTitleY, kTitle.title);
    c.g.outtextxy(kTitleX, kSubtitleY, kTitle.subtitle);
    // A picture that did not load or would run off the screen is replaced by a placeholder of the
    // same size. The placeholder puts the caller's font back, so the band below is still drawn in
    // Gothic.
    draw_block(c, picture, "card22.put", kTitlePictureX, kTitlePictureY, kPictureW, kPictureH);
    // A black band across the lower part of the picture, drawn with the title's own pen.
    c.g.setcolor(colour::kBlack);
    // The band is text, twelve underscores, so its width and thickness depend on the title font.
    // It must come after the picture, which would cover it, and before Intro2 switches to the
    // bitmap font.
    c.g.outtextxy(kBandX, kBandY, "____________");
}

void Intro2(Context& c) {
    body_style(c);
    for (std::size_t i = 0; i < kTitle.notices.size(); ++i)
        c.g.outtextxy(kNoticeX, kNoticeY + kNoticeStep * static_cast<int>(i), kTitle.notices[i]);
}

}  // namespace

const TitleTexts& title_texts() { return kTitle; }

// Returned by value, but the heading and the span point at constants with static storage, so they
// stay valid for the caller.
NoticesTexts notices_texts() { return {kNoticesHeading, kNoticeLines}; }

void Intro(Context& c) {
    c.g.setbkcolor(colour::kBlack);
    c.g.settextjustify(kLeftText, kTopText);
    title_style(c);
    Title(c);
    Intro2(c);
}

void Notices(Context& c) {
    title_style(c);
    c.g.outtextxy(kInfoX, kInfoTitleY, kNoticesHeading);
    body_style(c);
    for (const PlacedLine& line : kNoticeLines) c.g.outtextxy(kInfoX, line.y, line.text);
    close_line(c);
}

void Wisdom(Context& c) {
    cursor_off(c);
    c.g.setbkcolor(colour::kBlack);
    c.g.settextjustify(kLeftText, kTopText);
    title_style(c);
    c.g.outtextxy(kInfoX, kInfoTitleY, "Solis Tarot User's Manual");
    body_style(c);
    for (const PlacedLine& line : wisdom_lines()) c.g.outtextxy(kInfoX, line.y, line.text);
    c.g.setcolor(colour::kOrange);
    c.g.outtextxy(kInfoX, kManualNoticeY, "For entertainment only -- Not for commercial use.");
    close_line(c);
}

void SpreadHelp(Context& c, int spread) {
    const HelpScreen help = help_screen(spread);
    // An unknown spread leaves the screen and the pen untouched.
    if (!help.title) return;
    title_style(c);
    c.g.outtextxy(kInfoX, kInfoTitleY, help.title);
    body_style(c);
    int y = kInfoBodyY;
    for (const char* line : help.lines) {
        c.g.outtextxy(kInfoX, y, line);
        y += kInfoBodyStep;
    }
    close_line(c);
}

}  // namespace solis
