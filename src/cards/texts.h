#pragma once
// Readers of the two interpretation files, "solis.txt" (major arcana, by house) and "starot.txt"
// (the full deck). Each call opens, reads and closes the file; a missing file or a short read
// shows or prints spaces for what is missing.

#include "shell/context.h"

namespace solis {

void House(Context& c);          // TextStart from T (1..12, else unchanged), then Text
void Text(Context& c);           // text at Offset/TextStart/Positive, drawn at (210, 360 + 20i)
void Textfile(Context& c);       // overview text, drawn
void PHouse(Context& c);         // TextStart from T, then Printtext
void Printtext(Context& c);      // text printed, then "\n\n\r"
void Printtextfile(Context& c);  // overview text printed, nothing after
void Text78(Context& c);         // full-deck text of CardNo, drawn at (35, 380 + 20i)
void Printtext78(Context& c);    // full-deck text of CardNo printed

}  // namespace solis
