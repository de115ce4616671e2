// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time font compiler: turns the console bitmap fonts and the Hershey stroke fonts that the
// system has installed into C++ tables compiled into the program.
//
//   fontgen OUT.cpp VGA8.psf.gz VGA16.psf.gz gothic.jhf triplex.jhf
//
// Bitmap glyphs are looked up by code page 437 through the console font's Unicode table, so the
// double-line box characters and the full block land on their CP437 bytes.

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Unicode code point of every CP437 byte.
constexpr std::array<std::uint16_t, 256> kCp437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2,
    0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0,
    0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Bytes the program draws and cannot do without: ASCII, the double-line box set, the full block.
bool required(int byte) {
    if (byte >= 0x21 && byte <= 0x7E) return true;
    switch (byte) {
        case 0xBA: case 0xCD: case 0xC9: case 0xBB: case 0xC8: case 0xBC:
        case 0xCC: case 0xB9: case 0xCB: case 0xCA: case 0xCE: case 0xDB: return true;
        default: return false;
    }
}

[[noreturn]] void fail(const std::string& msg) {
    std::cerr << "fontgen: " << msg << "\n";
    std::exit(1);
}

std::vector<std::uint8_t> gunzip(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) fail("cannot open " + path);
    std::vector<std::uint8_t> out;
    std::uint8_t buf[4096];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
    gzclose(f);
    return out;
}

// Returns 256 glyphs of `height` rows, indexed by CP437 byte.
std::vector<std::vector<std::uint8_t>> load_psf(const std::string& path, int height) {
    const auto d = gunzip(path);
    if (d.size() < 4 || d[0] != 0x36 || d[1] != 0x04) fail(path + ": not a PSF1 font");
    const int mode = d[2], charsize = d[3];
    if (charsize != height) fail(path + ": glyph height " + std::to_string(charsize));
    const int count = (mode & 1) ? 512 : 256;
    if (!(mode & 2)) fail(path + ": no Unicode table");
    const std::size_t glyph_end = 4 + static_cast<std::size_t>(count) * charsize;
    if (d.size() < glyph_end) fail(path + ": truncated");
    std::map<std::uint16_t, int> by_unicode;
    std::size_t p = glyph_end;
    for (int g = 0; g < count && p + 1 < d.size(); ++g) {
        for (;;) {
            if (p + 1 >= d.size()) fail(path + ": truncated Unicode table");
            const std::uint16_t u = static_cast<std::uint16_t>(d[p] | (d[p + 1] << 8));
            p += 2;
            if (u == 0xFFFF) break;
            if (u == 0xFFFE) continue;  // start of a sequence; its first value is still ours
            by_unicode.emplace(u, g);
        }
    }
    std::vector<std::vector<std::uint8_t>> out(256, std::vector<std::uint8_t>(height, 0));
    for (int b = 1; b < 256; ++b) {
        auto it = by_unicode.find(kCp437[b]);
        if (it == by_unicode.end()) {
            if (required(b)) fail(path + ": no glyph for CP437 byte " + std::to_string(b));
            continue;
        }
        for (int r = 0; r < height; ++r) out[b][r] = d[4 + static_cast<std::size_t>(it->second) * charsize + r];
    }
    for (int r = 0; r < height; ++r) out[0x20][r] = 0;  // a space never draws
    return out;
}

struct Stroke {
    int left = 0, right = 0;
    std::vector<std::pair<int, int>> pts;  // (-128,-128) lifts the pen
};

std::vector<Stroke> load_jhf(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail("cannot open " + path);
    std::vector<Stroke> out;
    std::string line, rec;
    while (std::getline(in, line)) {
        if (rec.empty() && line.find_first_not_of(" \r") == std::string::npos) continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        rec += line;
        if (rec.size() < 8) fail(path + ": short record");
        const int n = std::stoi(rec.substr(5, 3));
        if (static_cast<int>(rec.size()) < 8 + 2 * n) continue;
        Stroke s;
        s.left = rec[8] - 'R';
        s.right = rec[9] - 'R';
        for (int k = 1; k < n; ++k) {
            const char a = rec[8 + 2 * k], b = rec[9 + 2 * k];
            if (a == ' ' && b == 'R') s.pts.emplace_back(-128, -128);
            else s.pts.emplace_back(a - 'R', b - 'R');
        }
        out.push_back(std::move(s));
        rec.clear();
    }
    if (out.size() < 95) fail(path + ": expected 95 glyphs for ASCII 32..126");
    return out;
}

void emit_bitmap(std::ostream& o, const char* name, const std::vector<std::vector<std::uint8_t>>& g, int h) {
    o << "const std::uint8_t " << name << "[256][" << h << "] = {\n";
    for (int b = 0; b < 256; ++b) {
        o << "  {";
        for (int r = 0; r < h; ++r) o << (r ? "," : "") << static_cast<int>(g[b][r]);
        o << "},\n";
    }
    o << "};\n";
}

void emit_strokes(std::ostream& o, const char* name, const std::vector<Stroke>& font) {
    std::ostringstream verts;
    std::ostringstream glyphs;
    int index = 0;
    for (int c = 0; c < 95; ++c) {
        const Stroke& s = font[c];
        glyphs << "  {" << s.left << "," << s.right << "," << index << "," << s.pts.size() << "},\n";
        for (auto [x, y] : s.pts) verts << "{" << x << "," << y << "},";
        index += static_cast<int>(s.pts.size());
        verts << "\n";
    }
    o << "static const StrokeVertex " << name << "Vertices[] = {\n" << verts.str() << "{0,0}};\n";
    o << "static const StrokeGlyph " << name << "Glyphs[95] = {\n" << glyphs.str() << "};\n";
    o << "const StrokeFont " << name << " = {" << name << "Glyphs, " << name << "Vertices};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) fail("usage: fontgen OUT.cpp VGA8.psf.gz VGA16.psf.gz gothic.jhf triplex.jhf");
    const auto b8 = load_psf(argv[2], 8);
    const auto b16 = load_psf(argv[3], 16);
    const auto gothic = load_jhf(argv[4]);
    const auto triplex = load_jhf(argv[5]);
    std::ofstream o(argv[1]);
    o << "// Generated by tools/fontgen from the installed console and Hershey fonts. Do not edit.\n"
      << "#include \"gfx/fonts.h\"\nnamespace solis::fonts {\n";
    emit_bitmap(o, "kBitmap8x8", b8, 8);
    emit_bitmap(o, "kBitmap8x16", b16, 16);
    emit_strokes(o, "kGothic", gothic);
    emit_strokes(o, "kTriplex", triplex);
    o << "}  // namespace solis::fonts\n";
    if (!o) fail(std::string("cannot write ") + argv[1]);
    return 0;
}
