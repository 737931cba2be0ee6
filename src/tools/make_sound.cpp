// Writes the reminder's chime as a WAV file: two soft bell tones, a fifth apart, each dying away,
// about one and a half seconds in all. The build turns it into "Avviso.mp3" beside the program.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A bell-like tone: the note and two quieter partials, a short attack and an exponential decay.
void addTone(std::vector<double>& samples, double startSeconds, double frequency, double seconds)
{
    const int start = int(startSeconds * kRate);
    const int length = int(seconds * kRate);
    if (samples.size() < size_t(start + length)) samples.resize(size_t(start + length), 0.0);
    for (int i = 0; i < length; ++i) {
        const double t = double(i) / kRate;
        const double attack = std::min(1.0, t / 0.01);
        const double decay = std::exp(-t * 3.2);
        const double wave = std::sin(2 * kPi * frequency * t) + 0.35 * std::sin(2 * kPi * 2 * frequency * t) +
                            0.12 * std::sin(2 * kPi * 3 * frequency * t);
        samples[size_t(start + i)] += 0.45 * attack * decay * wave;
    }
}

void putLittleEndian(std::FILE* f, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) std::fputc(int((value >> (8 * i)) & 0xFF), f);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sound <output.wav>\n");
        return 2;
    }
    std::vector<double> samples;
    addTone(samples, 0.0, 880.0, 1.0);   // A5
    addTone(samples, 0.35, 1318.5, 1.2); // E6

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::fprintf(stderr, "make_sound: cannot write %s\n", argv[1]);
        return 1;
    }
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    putLittleEndian(f, 36 + dataBytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    putLittleEndian(f, 16, 4);         // format chunk size
    putLittleEndian(f, 1, 2);          // PCM
    putLittleEndian(f, 1, 2);          // mono
    putLittleEndian(f, kRate, 4);
    putLittleEndian(f, kRate * 2, 4);  // bytes per second
    putLittleEndian(f, 2, 2);          // bytes per frame
    putLittleEndian(f, 16, 2);         // bits per sample
    std::fwrite("data", 1, 4, f);
    putLittleEndian(f, dataBytes, 4);
    for (const double s : samples) {
        const double clipped = std::fmax(-1.0, std::fmin(1.0, s));
        putLittleEndian(f, uint32_t(int16_t(std::lround(clipped * 32767))) & 0xFFFF, 2);
    }
    const bool ok = std::fflush(f) == 0 && !std::ferror(f);
    std::fclose(f);
    if (!ok) {
        std::fprintf(stderr, "make_sound: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
