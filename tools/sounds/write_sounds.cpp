// Renders every sound of the game and writes it to FOLDER/<key>.wav (16-bit PCM), printing how long each took.
//     write_sounds FOLDER

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/sounds/GameSounds.h"
#include "content/sounds/Synth.h"

namespace {

// Writes the lowest byte first whatever the machine's own order: 44100 (0xAC44) in four bytes
// becomes 44 AC 00 00.
void PutLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool WriteWav(const std::string& path, const julienne::AudioClip::Pcm& pcm) {
    std::ofstream file(path, std::ios::binary);
    // Samples of all channels are counted together, two bytes each.
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for `WAVE`, 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    PutLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    PutLittleEndian(file, 16, 4);
    PutLittleEndian(file, 1, 2);
    PutLittleEndian(file, static_cast<std::uint32_t>(pcm.channels), 2);
    PutLittleEndian(file, static_cast<std::uint32_t>(pcm.sampleRate), 4);
    // Bytes per second, then bytes per frame across the channels: stereo at 44100 gives 176400 and
    // 4.
    PutLittleEndian(file, static_cast<std::uint32_t>(pcm.sampleRate * pcm.channels * 2), 4);
    PutLittleEndian(file, static_cast<std::uint32_t>(pcm.channels * 2), 2);
    PutLittleEndian(file, 16, 2);
    file.write("data", 4);
    PutLittleEndian(file, dataBytes, 4);
    // Going through the unsigned type keeps the two's complement bits, so -2 becomes 0xFFFE and is
    // written as FE FF.
    for (const std::int16_t sample : pcm.samples) PutLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
    // A failed open or write leaves the stream in a failed state, so one test here covers all the
    // calls above.
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_sounds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Makes missing parent folders too, and accepts a folder that already exists.
    std::filesystem::create_directories(folder);
    double totalMs = 0;
    for (const julienne::content::SoundRecipe& recipe : julienne::content::SoundRecipes()) {
        const auto start = std::chrono::steady_clock::now();
        const julienne::AudioClip::Pcm pcm = julienne::content::synth::ToPcm(recipe.render(), recipe.channels);
        // Covers rendering and conversion to PCM, but not the writing of the file.
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        totalMs += ms;
        const std::string path = (folder / (recipe.key + ".wav")).string();
        if (!WriteWav(path, pcm)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            // The first failure stops the run; files written before it stay in the folder.
            return 1;
        }
        // Length is samples over channels over rate: 88200 stereo samples at 44100 last 1.00 s.
        std::printf("%-22s %6.2f s  %7.1f ms\n", recipe.key.c_str(),
                    static_cast<double>(pcm.samples.size()) / pcm.channels / pcm.sampleRate, ms);
    }
    std::printf("rendered in %.1f ms\n", totalMs);
    return 0;
}
