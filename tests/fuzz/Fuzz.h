#pragma once
// Mutated stored texts for the parsers: from a few well-formed samples, a
// fixed-seed stream of inputs with characters, separators and pieces of the
// samples inserted, deleted, repeated and spliced. Every input runs under a
// watchdog: one that runs over the limit, in time or in memory, stops the
// whole run, naming the input in hex (a hang cannot be interrupted any other
// way, and a runaway allocation would take the machine with it).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/afx.h"

namespace fuzz {

// The code units of a text, for a message about the input that failed.
inline std::string Hex(const CString& text)
{
    std::string out;
    char unit[8];
    for (char16_t c : text.view()) {
        std::snprintf(unit, sizeof unit, "%04x ", static_cast<unsigned>(c));
        out += unit;
    }
    return out.empty() ? std::string("(empty)") : out;
}

// The memory the process holds now, and the most it has held since the peak
// was last reset, in bytes (0 where /proc does not tell).
inline std::size_t ResidentBytes(const char* field = "VmRSS:")
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == field) {
            std::size_t kb = 0;
            status >> kb;
            return kb * 1024;
        }
    return 0;
}

extern "C" void __asan_init() __attribute__((weak));

// Whether the code under test runs under AddressSanitizer (the tests' own
// code is not instrumented, so only the runtime tells): its shadow memory and
// the quarantine of freed blocks make the process hold more.
inline bool UnderAddressSanitizer() { return &__asan_init != nullptr; }

// Starts a new peak at the memory held now; false where it cannot.
inline bool ResetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// The limit only has to tell a runaway input from a slow one: an input that writes
// the database can wait seconds on a busy disk, and the sanitized build is slower still.
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds limit = std::chrono::seconds(10))
        : m_limit(limit), m_thread([this] { Watch(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Runs `f` on this thread as the input's step of the parser named `what`.
    template <typename F>
    void Run(const char* what, const CString& input, F&& f)
    {
        RunWithin(what, input, 0, std::forward<F>(f));
    }

    // As Run, and the step may take at most `memoryLimit` bytes more than the
    // process held when it began (0: no limit). Returns the most it took.
    template <typename F>
    std::size_t RunWithin(const char* what, const CString& input, std::size_t memoryLimit, F&& f)
    {
        const bool peakReset = memoryLimit > 0 && ResetPeakMemory();
        {
            std::lock_guard lock(m_mutex);
            m_what = what;
            m_input = input.GetLength() > 256 ? Hex(input.Left(256)) + "..." : Hex(input);
            m_started = std::chrono::steady_clock::now();
            m_memoryBase = ResidentBytes();
            m_memoryLimit = memoryLimit;
            m_running = true;
        }
        f();
        std::size_t taken = 0;
        {
            std::lock_guard lock(m_mutex);
            m_running = false;
            if (peakReset) {
                const std::size_t peak = ResidentBytes("VmHWM:");
                taken = peak > m_memoryBase ? peak - m_memoryBase : 0;
            }
        }
        if (memoryLimit > 0 && taken > memoryLimit)
            ADD_FAILURE() << what << ": took " << taken / (1024 * 1024) << " MB, over the limit of "
                          << memoryLimit / (1024 * 1024) << " MB";
        return taken;
    }

private:
    void Watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(50));
            if (m_running && std::chrono::steady_clock::now() - m_started > m_limit) {
                std::fprintf(stderr, "\n%s: one input ran over %lld ms: %s\n", m_what.c_str(),
                    static_cast<long long>(m_limit.count()), m_input.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
            if (m_running && m_memoryLimit > 0) {
                const std::size_t held = ResidentBytes();
                if (held > m_memoryBase && held - m_memoryBase > 2 * m_memoryLimit) {
                    std::fprintf(stderr, "\n%s: one input took over %zu MB: %s\n", m_what.c_str(),
                        2 * m_memoryLimit / (1024 * 1024), m_input.c_str());
                    std::fflush(stderr);
                    std::_Exit(1);
                }
            }
        }
    }

    std::chrono::milliseconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_running = false;
    std::string m_what;
    std::string m_input;
    std::chrono::steady_clock::time_point m_started;
    std::size_t m_memoryBase = 0;
    std::size_t m_memoryLimit = 0;
    std::thread m_thread;  // last: starts once the rest is set up
};

class Mutator {
public:
    // `tokens` are the format's separators and marks, inserted whole as well
    // as character by character.
    Mutator(std::vector<CString> samples, std::vector<CString> tokens, unsigned seed = 20261217)
        : m_samples(std::move(samples)), m_tokens(std::move(tokens)), m_random(seed)
    {
    }

    CString Next()
    {
        CString text = m_samples[Below(m_samples.size())];
        const std::size_t steps = 1 + Below(4);
        for (std::size_t i = 0; i < steps; ++i)
            Mutate(text.str());
        return text;
    }

private:
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(m_random() % n); }

    std::u16string Piece()
    {
        switch (Below(4)) {
        case 0:
            return m_tokens[Below(m_tokens.size())].str();
        case 1: {
            const std::u16string& t = m_tokens[Below(m_tokens.size())].str();
            return t.empty() ? t : t.substr(Below(t.size()), 1);
        }
        case 2: {
            // Letters, digits, blanks, line ends and a few beyond ASCII
            // (a character outside the BMP as its surrogate pair).
            static const std::u16string chars = u"aAzZ09 -.'\r\n\t\u00e9\u05d0\u03b1\u4e2d\U0001F600";
            const std::size_t at = Below(chars.size());
            if (at + 1 < chars.size() && chars[at] >= 0xd800 && chars[at] < 0xdc00)
                return chars.substr(at, 2);
            if (chars[at] >= 0xdc00 && chars[at] < 0xe000)
                return chars.substr(at - 1, 2);
            return chars.substr(at, 1);
        }
        default: {
            const std::u16string& s = m_samples[Below(m_samples.size())].str();
            const std::size_t from = Below(s.size() + 1);
            return s.substr(from, Below(16) + 1);
        }
        }
    }

    void Mutate(std::u16string& t)
    {
        const std::size_t at = Below(t.size() + 1);
        switch (Below(5)) {
        case 0:
            t.insert(at, Piece());
            break;
        case 1:
            t.erase(at, Below(8) + 1);
            break;
        case 2: {
            // A stretch repeated, up to a few times its length.
            const std::u16string part = t.substr(at, Below(24) + 1);
            for (std::size_t n = Below(4) + 1; n > 0; --n)
                t.insert(at, part);
            break;
        }
        case 3:
            t.replace(at, Below(4) + 1, Piece());
            break;
        default: {
            // The start of this text, the end of a sample.
            const std::u16string& s = m_samples[Below(m_samples.size())].str();
            t = t.substr(0, at) + s.substr(Below(s.size() + 1));
            break;
        }
        }
    }

    std::vector<CString> m_samples;
    std::vector<CString> m_tokens;
    std::mt19937 m_random;
};

}  // namespace fuzz
