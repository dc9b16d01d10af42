// triform-icon: cuts the game's icon out of a frame the game drew. A square of the frame
// around a point is scaled down (each icon pixel the mean of the frame pixels it covers)
// to the sizes a desktop asks for, written as triform-<size>.png.
//
//   triform-icon frame.png --centre 525,1550 --side 420 -o assets/Icons

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace {

// Each size is cut from the full frame on its own, so a smaller icon never inherits rounding from
// a larger one.
constexpr std::array kIconSizes{64, 128, 256};

// The square of `side` pixels centred on (cx, cy), scaled to size x size.
engine::RgbaImage CutSquare(const engine::RgbaImage& frame, int cx, int cy, int side, int size) {
    // The square must lie wholly inside the frame, since the pixel reads below have no bounds
    // check; main tests this before the first cut. With centre 525 and side 420 the columns run
    // from 315 up to, but not including, 735.
    const int left = cx - side / 2;
    const int top = cy - side / 2;
    engine::RgbaImage icon{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * static_cast<size_t>(size) * 4)};
    for (int y = 0; y < size; ++y) {
        // Multiplying before dividing keeps the source rows contiguous when shrinking. With side
        // 420 and size 64, icon row 0 covers square rows 0 to 5, row 1 covers 6 to 12, and the
        // last row ends exactly at 420.
        const int y0 = top + y * side / size;
        // When the icon is larger than the square, both edges can round to the same row; at least
        // one row is kept so that count below is never zero. With side 16 and size 64, icon row 63
        // reads square row 15, still inside the square.
        const int y1 = std::max(y0 + 1, top + (y + 1) * side / size);
        for (int x = 0; x < size; ++x) {
            const int x0 = left + x * side / size;
            const int x1 = std::max(x0 + 1, left + (x + 1) * side / size);
            std::array<long, 4> sum{};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const size_t at = (static_cast<size_t>(sy) * static_cast<size_t>(frame.width) + static_cast<size_t>(sx)) * 4;
                    for (size_t c = 0; c < 4; ++c) sum[c] += frame.rgba[at + c];
                }
            }
            const long count = static_cast<long>(x1 - x0) * (y1 - y0);
            const size_t out = (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
            for (size_t c = 0; c < 4; ++c) icon.rgba[out + c] = static_cast<uint8_t>(sum[c] / count);
        }
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Cuts the game's icon out of a frame the game drew.", "triform-icon"};
    std::string framePath;
    std::vector<int> centre;
    int side = 0;
    std::string outDir;
    cli.add_option("frame", framePath, "A PNG the game wrote with --screenshot")->required()->check(CLI::ExistingFile);
    // The delimiter lets one argument such as 525,1550 supply both numbers, and the expected count
    // guarantees that centre[0] and centre[1] exist after parsing.
    cli.add_option("--centre", centre, "The square's centre in frame pixels, X,Y from the top left")
        ->required()
        ->expected(2)
        ->delimiter(',');
    cli.add_option("--side", side, "The square's side in frame pixels")->required()->check(CLI::Range(16, 16384));
    cli.add_option("-o,--out", outDir, "Folder the icons are written to")->required()->check(CLI::ExistingDirectory);
    CLI11_PARSE(cli, argc, argv);

    try {
        const engine::RgbaImage frame = engine::ReadPng(framePath);
        const int left = centre[0] - side / 2;
        const int top = centre[1] - side / 2;
        // Uses the same rounding as CutSquare, so a square accepted here is exactly the one that
        // is read. A square that touches the frame's edge still passes.
        if (left < 0 || top < 0 || left + side > frame.width || top + side > frame.height) {
            std::cerr << "triform-icon: the square of " << side << " pixels around " << centre[0] << "," << centre[1]
                      << " leaves the " << frame.width << "x" << frame.height << " frame\n";
            // Exit code 2 means the square does not fit the frame, while 1 is used for errors
            // thrown while reading or writing.
            return 2;
        }
        for (const int size : kIconSizes) {
            const auto path = std::filesystem::path(outDir) / ("triform-" + std::to_string(size) + ".png");
            engine::WritePng(CutSquare(frame, centre[0], centre[1], side, size), path.string());
            std::cout << "wrote " << path.string() << "\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "triform-icon: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
