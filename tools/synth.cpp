// Renders the scores of resources/sound to WAV files: `synth OUTPUT_FOLDER SCORE...`.
// The score format is described in resources/sound/README.md.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Samples = std::vector<float>;

// Frames a second. The delays in AddReverb are counted in frames, so a higher rate would shorten
// its echoes.
constexpr int kRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;
// A decay this long leaves exp(-t / decay) at practically 1, so the partial holds its strength
// until the release.
constexpr double kForever = 1e9;
constexpr float kPeakLimit = 0.8f;
constexpr double kReverbTail = 3;
constexpr double kCaveRoom = 0.3;

// The nearest whole number of frames: a step of 0.06 seconds is 2646.
size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

// Instruments

struct Partial {
    double ratio;
    double gain;
    /// Seconds in which it falls to 1/e.
    double decay;
};

// The table below fills these fields by position, so their order must match its rows.
struct Instrument {
    double attack;
    /// Seconds of fading after the note's written end.
    double release;
    std::vector<Partial> partials;
    /// Noise in a band around the note's pitch; its ratio is unused.
    Partial noise{};
    // The share of the pitch by which it sways either way: 0.012 is 1.2 percent.
    double vibrato = 0;
    /// Sings a vowel in place of the partials.
    bool sings = false;
};

const std::map<std::string, Instrument> kInstruments{
    {"marimba", {0.002, 0.3, {{1, 1, 0.22}, {4, 0.25, 0.04}, {9.9, 0.05, 0.012}}}},
    {"bell", {0.002, 0.8, {{1, 1, 0.4}, {2, 0.25, 0.25}, {3, 0.1, 0.12}, {5.4, 0.05, 0.04}}}},
    {"coin", {0.001, 0.2, {{1, 1, 0.09}, {2.76, 0.2, 0.04}, {4.1, 0.08, 0.02}}}},
    {"keys", {0.005, 0.18, {{1, 1, 0.9}, {2, 0.35, 0.45}, {3, 0.12, 0.22}, {4, 0.05, 0.1}, {7, 0.02, 0.03}}}},
    {"harp", {0.003, 0.6, {{1, 1, 0.55}, {2, 0.45, 0.25}, {3, 0.22, 0.14}, {4, 0.1, 0.08}, {5, 0.05, 0.05}}}},
    {"bass", {0.008, 0.08, {{1, 1, 0.7}, {2, 0.55, 0.35}, {3, 0.22, 0.18}, {4, 0.08, 0.1}}}},
    {"flute", {0.04, 0.12, {{1, 1, 4}, {2, 0.16, 3}, {3, 0.07, 2}}, {0, 0.04, 0.15}, 0.004}},
    {"horn", {0.025, 0.12, {{1, 1, 2}, {2, 0.6, 1.2}, {3, 0.35, 0.7}, {4, 0.18, 0.4}, {5, 0.08, 0.3}}, {}, 0.003}},
    {"pad", {0.5, 0.9, {{0.998, 0.5, kForever}, {1.002, 0.4, kForever}, {2.003, 0.18, kForever}, {3, 0.05, kForever}}}},
    {"bubble", {0.003, 0.04, {{1, 1, 0.07}, {2, 0.1, 0.03}}}},
    {"wood", {0.001, 0.05, {{1, 1, 0.018}, {2.6, 0.3, 0.008}}, {0, 0.4, 0.006}}},
    {"drum", {0.002, 0.12, {{1, 1, 0.08}, {1.6, 0.3, 0.04}}, {0, 0.5, 0.02}}},
    {"shaker", {0.008, 0.06, {}, {0, 1, 0.03}}},
    {"wind", {0.08, 0.15, {}, {0, 1, kForever}}},
    {"voice", {0.012, 0.035, {}, {}, 0.012, true}},
};

/// The two formants, in hertz, of the vowels that a voice runs through: a, i, o, e, u.
constexpr std::array<std::array<double, 2>, 5> kVowels{{{800, 1250}, {350, 2200}, {500, 900}, {550, 1850}, {380, 800}}};

// Builds harmonics up to 3200 Hz, each louder the closer it lies to a formant; at 140 Hz away a
// formant adds half its full gain. For the vowel a at 200 Hz, harmonic 4 falls on 800 Hz and gets
// (0.03 + 1 + 0.09) / 2, about 0.56. The pitch must be above zero, or the loop would not end.
std::vector<Partial> VowelPartials(double hertz, size_t vowel) {
    std::vector<Partial> partials;
    for (int harmonic = 1; harmonic * hertz < 3200; ++harmonic) {
        double gain = harmonic == 1 ? 0.5 : 0.03;
        for (const double formant : kVowels[vowel]) gain += 1 / (1 + std::pow((harmonic * hertz - formant) / 140, 2));
        partials.push_back({static_cast<double>(harmonic), gain / std::sqrt(harmonic), 0.5});
    }
    return partials;
}

/// One sounded pitch. Notes that are equal sound equal, so each is rendered once.
struct Note {
    std::string instrument;
    double fromHertz;
    double toHertz;
    double seconds;
    size_t vowel;

    // This orders the notes as keys of the cache in Rendered. Anything that changes how a note
    // sounds must be a member here, or two different notes would share one rendering.
    auto operator<=>(const Note&) const = default;
};

/// White noise through a band-pass filter whose centre may move.
class NoiseBand {
public:
    // Each call advances the filter by one frame, so a note needs a NoiseBand of its own. The
    // generator starts from its default seed, which makes every rendering of a note identical.
    double Next(double hertz) {
        const double white = static_cast<double>(m_Random()) / std::minstd_rand::max() * 2 - 1;
        // The centre is capped at 6300 Hz, which keeps the tuning below 0.87 and the filter
        // stable. A low tuning lets less noise through, which the division by its root makes up
        // for.
        const double tuning = 2 * std::sin(kTau / 2 * std::min(hertz, kRate / 7.0) / kRate);
        m_Low += tuning * m_Band;
        m_Band += tuning * (white - m_Low - 0.6 * m_Band);
        return m_Band / std::sqrt(tuning);
    }

private:
    std::minstd_rand m_Random;
    double m_Low = 0;
    double m_Band = 0;
};

// Eases from 0 to 1 with a flat start and end: 0.25 gives 0.16. Only the upper end is clamped, so
// `t` must not be negative.
double Smooth(double t) { return t >= 1 ? 1 : t * t * (3 - 2 * t); }

Samples RenderNote(const Note& note) {
    const Instrument& instrument = kInstruments.at(note.instrument);
    const auto partials = instrument.sings ? VowelPartials(note.fromHertz, note.vowel) : instrument.partials;
    const double length = note.seconds + instrument.release;
    Samples samples(Frames(length));
    NoiseBand noise;
    double phase = 0;
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        const double t = static_cast<double>(frame) / kRate;
        // The glide covers equal ratios in equal times, so halfway from 220 to 880 Hz it is at
        // 440. It reaches its target at the written end and stays there through the release.
        const double hertz = note.fromHertz * std::pow(note.toHertz / note.fromHertz, std::min(t / note.seconds, 1.0)) *
                             (1 + instrument.vibrato * std::sin(kTau * 5.5 * t));
        // The phase is summed frame by frame, because working it out from the current pitch and
        // `t` would make the wave jump whenever the pitch moves.
        phase += kTau * hertz / kRate;
        double value = 0;
        for (const Partial& partial : partials) {
            // Partials above 14700 Hz are dropped, well before half the rate, where they would
            // fold back as false tones. After nine decays a partial is down to about 1/8000 and
            // not worth computing.
            if (partial.ratio * hertz > kRate / 3.0 || t > 9 * partial.decay) continue;
            value += partial.gain * std::exp(-t / partial.decay) * std::sin(phase * partial.ratio);
        }
        if (instrument.noise.gain > 0) {
            value += instrument.noise.gain * std::exp(-t / instrument.noise.decay) * noise.Next(hertz);
        }
        const double envelope = Smooth(t / instrument.attack) * Smooth((length - t) / instrument.release);
        samples[frame] = static_cast<float>(value * envelope);
    }
    return samples;
}

// Scores

struct Track {
    std::string instrument;
    float gain = 1;
    std::vector<std::string> steps;
};

// `step` is in seconds, `swing` is the part of a step by which odd steps come late, and `level` is
// in decibels below full scale.
struct Clip {
    std::string name;
    double step = 0.06;
    double swing = 0;
    double level = -19;
    double room = 0.12;
    bool loops = false;
    std::vector<Track> tracks;
};

/// "F#4" in hertz.
double Pitch(const std::string& name) {
    // The position of the letter in this string is its semitone above C, with the gaps standing
    // for the sharps. F#4 gives 5 + 1 - 9 + 0 = -3 semitones from A4, which is 370 Hz.
    const size_t semitone = std::string_view("C D EF G A B").find(name.at(0));
    const bool sharp = name.at(1) == '#';
    if (semitone == std::string::npos || name.size() != (sharp ? 3u : 2u)) throw std::runtime_error("bad note " + name);
    const int fromA4 = static_cast<int>(semitone) + sharp - 9 + 12 * (std::stoi(name.substr(name.size() - 1)) - 4);
    return 440 * std::pow(2.0, fromA4 / 12.0);
}

// Reads one score from top to bottom. A track joins the latest clip, and a phrase is expanded
// where it is used, so both the clip and the phrase must come first.
class ScoreReader {
public:
    std::vector<Clip> Read(const std::filesystem::path& path) {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("cannot read " + path.string());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            try {
                ReadLine(std::istringstream(line));
            } catch (const std::exception& error) {
                throw std::runtime_error(path.string() + ':' + std::to_string(number) + ": " + error.what());
            }
        }
        return m_Clips;
    }

private:
    void ReadLine(std::istringstream words) {
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') return;
        if (keyword == "clip") return ReadClip(words);
        if (keyword == "phrase") {
            std::string name;
            words >> name;
            // The steps are appended, so a second line for the same phrase continues it.
            return ReadSteps(words, m_Phrases[name]);
        }
        if (!kInstruments.contains(keyword)) throw std::runtime_error("unknown instrument " + keyword);
        Track track{keyword};
        if (m_Clips.empty() || !(words >> track.gain)) throw std::runtime_error("a track needs a clip and a gain");
        ReadSteps(words, track.steps);
        m_Clips.back().tracks.push_back(std::move(track));
    }

    void ReadClip(std::istream& words) {
        Clip& clip = m_Clips.emplace_back();
        words >> clip.name;
        // The pointers lead into the clip just added, and hold only as long as no other clip joins
        // m_Clips.
        const std::map<std::string, double*> numbers{
            {"step", &clip.step}, {"swing", &clip.swing}, {"level", &clip.level}, {"room", &clip.room}};
        for (std::string option; words >> option;) {
            if (option == "loop") {
                clip.loops = true;
            } else if (!numbers.contains(option) || !(words >> *numbers.at(option))) {
                throw std::runtime_error("bad option " + option);
            }
        }
    }

    // Turns words into single steps: `C4*3` becomes three steps of C4, `@name*2` the whole phrase
    // twice, and a bar line nothing.
    void ReadSteps(std::istream& words, std::vector<std::string>& steps) const {
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            const size_t star = word.find('*');
            const int repeats = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
            word = word.substr(0, star);
            // `part` is a copy, so a phrase that names itself repeats its steps so far without
            // reading from the vector that is growing.
            const std::vector<std::string> part = word[0] == '@' ? Phrase(word.substr(1)) : std::vector{word};
            for (int i = 0; i < repeats; ++i) steps.insert(steps.end(), part.begin(), part.end());
        }
    }

    const std::vector<std::string>& Phrase(const std::string& name) const {
        if (!m_Phrases.contains(name)) throw std::runtime_error("unknown phrase " + name);
        return m_Phrases.at(name);
    }

    std::vector<Clip> m_Clips;
    std::map<std::string, std::vector<std::string>> m_Phrases;
};

// Mixing

void MixInto(Samples& mix, size_t start, const Samples& samples, float gain) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i] * gain;
}

// The cache lasts for the whole run and serves all clips. A map keeps its entries in place, so the
// returned reference survives later insertions.
const Samples& Rendered(const Note& note) {
    static std::map<Note, Samples> rendered;
    const auto [entry, isNew] = rendered.try_emplace(note);
    if (isNew) entry->second = RenderNote(note);
    return entry->second;
}

// A `.` is a rest, and each `-` lengthens the note before it by one step. The release rings on
// into the steps that follow.
void MixTrack(Samples& mix, const Clip& clip, const Track& track) {
    const bool sings = kInstruments.at(track.instrument).sings;
    for (size_t at = 0; at < track.steps.size(); ++at) {
        if (track.steps[at] == "." || track.steps[at] == "-") continue;
        size_t held = 1;
        while (at + held < track.steps.size() && track.steps[at + held] == "-") ++held;
        const bool offBeat = at % 2 == 1;
        // With a step of 0.06 and a swing of 0.5, step 1 starts at 0.09 seconds instead of 0.06.
        // Odd steps are also a little quieter.
        const size_t start = Frames((at + (offBeat ? clip.swing : 0)) * clip.step);
        std::istringstream chord(track.steps[at]);
        for (std::string name; std::getline(chord, name, '+');) {
            const size_t glide = name.find('>');
            const double from = Pitch(name.substr(0, glide));
            const double to = glide == std::string::npos ? from : Pitch(name.substr(glide + 1));
            // The vowel follows from the step and the pitch, so it varies along a melody but is
            // the same in every run: step 3 at 440 Hz gives 443 % 5 = 3, an e. Other instruments
            // use 0, so that their equal notes share one rendering.
            const size_t vowel = sings ? (at + static_cast<size_t>(from)) % kVowels.size() : 0;
            const Note note{track.instrument, from, to, held * clip.step, vowel};
            MixInto(mix, start, Rendered(note), track.gain * (offBeat ? 0.85f : 1));
        }
    }
}

/// Four damped echoes side by side, smeared by two all-pass filters. A larger room is both wetter and longer.
void AddReverb(Samples& dry, double room) {
    // Must stay below 1, or the echoes would never die away. A room of 0.12 gives 0.68, and the
    // cap is reached at 0.48.
    const auto feedback = static_cast<float>(std::min(0.62 + 0.5 * room, 0.86));
    dry.resize(dry.size() + Frames(kReverbTail));
    Samples wet(dry.size());
    // The delays, about 30 to 47 milliseconds, are primes, so the echoes of the four lines seldom
    // coincide.
    for (const size_t delay : {1327, 1559, 1801, 2053}) {
        Samples line(delay);
        float damped = 0;
        for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
            wet[i] += line[at];
            // A low-pass filter in the feedback: high tones fade sooner with each round, as they
            // do in a real room.
            damped += 0.45f * (line[at] - damped);
            line[at] = dry[i] + damped * feedback + 1e-12f;  // the offset keeps slow denormal numbers away
        }
    }
    for (const size_t delay : {347, 113}) {
        Samples line(delay);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
            const float delayed = line[at];
            line[at] = wet[i] + 0.6f * delayed;
            // This needs the value just stored in the line, so the two steps cannot be swapped.
            wet[i] = delayed - 0.6f * line[at];
        }
    }
    MixInto(dry, 0, wet, static_cast<float>(room / 4));
}

/// Lays what rings on after a loop's end over its beginning, so that it has no seam.
void WrapAround(Samples& mix, const Clip& clip) {
    const size_t steps = clip.tracks.front().steps.size();
    for (const Track& track : clip.tracks) {
        if (track.steps.size() != steps) throw std::runtime_error(clip.name + ": tracks of a loop differ in length");
    }
    const size_t length = Frames(steps * clip.step);
    // The tail may be longer than the loop and then wraps round several times. Only frames past
    // the end are read and only those before it are written, so nothing is counted twice.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

// Leaves the last sample at zero after a fade of 0.03 seconds, so the cut makes no click.
void CutSilentTail(Samples& mix) {
    constexpr float kInaudible = 0.002f;
    while (!mix.empty() && std::abs(mix.back()) < kInaudible) mix.pop_back();
    const size_t fade = std::min(Frames(0.03), mix.size());
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / fade;
}

/// Brings the loudest tenth of a second to `level` decibels, or as near as the peak allows.
void Normalise(Samples& mix, double level) {
    const size_t window = Frames(0.1);
    double energy = 0;
    double loudest = 0;
    float peak = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        // A running sum over the last 4410 frames: the newest square comes in and the one that
        // left the window goes out.
        energy += mix[i] * mix[i] - (i >= window ? mix[i - window] * mix[i - window] : 0);
        loudest = std::max(loudest, energy);
        peak = std::max(peak, std::abs(mix[i]));
    }
    // A level of -19 asks for a root mean square of 0.112. If the loudest window has 0.05 and the
    // peak is 0.4, that would take a gain of 2.24, but the peak allows only 0.8 / 0.4 = 2.
    const auto wanted = static_cast<float>(std::pow(10, level / 20) / std::sqrt(loudest / window));
    const float gain = std::min(wanted, kPeakLimit / peak);
    for (float& sample : mix) sample *= gain;
}

// The order matters. The reverb comes before the wrap, so that its tail goes round the loop too,
// and the level is set after both, since they add sound. The tail is cut last because its
// threshold is absolute; a loop is not cut, as it must keep its exact length.
Samples RenderClip(const Clip& clip) {
    if (clip.tracks.empty()) throw std::runtime_error(clip.name + " has no track");
    Samples mix;
    for (const Track& track : clip.tracks) MixTrack(mix, clip, track);
    AddReverb(mix, clip.room);
    if (clip.loops) WrapAround(mix, clip);
    Normalise(mix, clip.level);
    if (!clip.loops) CutSilentTail(mix);
    return mix;
}

// Output

/// 16-bit mono.
void WriteWav(const std::filesystem::path& path, const Samples& samples) {
    std::string bytes;
    // Appends the lowest `size` bytes, low byte first as WAV demands, whatever the machine's own
    // order.
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    // The size counts what follows this field: 4 bytes of `WAVE`, 24 of format chunk and 8 of data
    // header, then the samples.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);         // size of this chunk
    put(1, 2);          // PCM
    put(1, 2);          // channels
    put(kRate, 4);      // frames a second
    put(kRate * 2, 4);  // bytes a second
    put(2, 2);          // bytes a frame
    put(16, 2);         // bits a sample
    bytes += "data";
    put(dataSize, 4);
    // Normalise keeps the peak at 0.8, so the value fits 16 bits. A negative one wraps in the
    // cast, and its low two bytes are its two's complement: -1 is written as FF FF.
    for (const float sample : samples) put(static_cast<uint32_t>(std::lround(sample * 32767)), 2);
    // The flush brings a failed write to light while the stream can still be tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

/// A name with a '?' stands for two clips: 0 in the open air and 1 in the caves.
void WriteClip(const std::filesystem::path& folder, Clip clip) {
    const size_t world = clip.name.find('?');
    if (world == std::string::npos) return WriteWav(folder / (clip.name + ".wav"), RenderClip(clip));
    clip.name[world] = '0';
    WriteClip(folder, clip);
    clip.name[world] = '1';
    clip.room += kCaveRoom;
    WriteClip(folder, clip);
}

}  // namespace

// Any error ends the run with its message, and the files written before it remain.
int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: synth OUTPUT_FOLDER SCORE...");
    std::filesystem::create_directories(argv[1]);
    for (int score = 2; score < argc; ++score) {
        // A score is read to its end before its first clip is rendered, so a line that cannot be
        // read stops it before any of its files is written. Each score gets a new reader, so
        // phrases do not carry over.
        for (const Clip& clip : ScoreReader().Read(argv[score])) WriteClip(argv[1], clip);
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
