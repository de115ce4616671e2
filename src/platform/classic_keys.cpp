#include "platform/classic_keys.h"

namespace solis::classic_keys {

std::uint16_t alt_key(char c) {
    // Scan codes of A .. Z on the PC keyboard, row by row as the keys lie.
    static constexpr std::uint8_t kLetterScan[26] = {
        0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
        0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
    };
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<std::uint16_t>(kLetterScan[c - 'A'] << 8);
    // Alt+1 .. Alt+9 are 0x78 .. 0x80, Alt+0 is 0x81.
    if (c >= '1' && c <= '9') return static_cast<std::uint16_t>((0x78 + c - '1') << 8);
    if (c == '0') return 0x8100;
    return 0;
}

}  // namespace solis::classic_keys
