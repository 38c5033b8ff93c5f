#include "RtfTokenizer.h"

#include <limits>

namespace rtf {
namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Bytes that end a run of literal text.
bool endsText(char c)
{
    return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
}

} // namespace

RtfToken RtfTokenizer::next()
{
    RtfToken t;
    for (;;) {
        if (p_ >= end_)
            return t;
        const char c = *p_;
        if (c == '\r' || c == '\n') { // line ends in RTF source carry no meaning
            ++p_;
            continue;
        }
        if (c == '{') {
            ++p_;
            t.kind = RtfToken::GroupOpen;
            return t;
        }
        if (c == '}') {
            ++p_;
            t.kind = RtfToken::GroupClose;
            return t;
        }
        if (c != '\\') {
            const char* start = p_;
            while (p_ < end_ && !endsText(*p_))
                ++p_;
            t.kind = RtfToken::Text;
            t.text = std::string_view(start, std::size_t(p_ - start));
            return t;
        }
        // A backslash.
        if (p_ + 1 >= end_) { // a lone backslash at the very end
            p_ = end_;
            return t;
        }
        const char s = p_[1];
        if (isLetter(s)) {
            ++p_;
            return controlWord();
        }
        p_ += 2;
        switch (s) {
        case '\\':
        case '{':
        case '}':
            t.kind = RtfToken::Text;
            t.text = std::string_view(p_ - 1, 1);
            return t;
        case '\'': {
            const int hi = p_ < end_ ? hexValue(p_[0]) : -1;
            const int lo = p_ + 1 < end_ ? hexValue(p_[1]) : -1;
            if (hi < 0 || lo < 0) { // a truncated or malformed escape is dropped
                if (hi >= 0)
                    ++p_;
                continue;
            }
            p_ += 2;
            t.kind = RtfToken::HexByte;
            t.value = hi * 16 + lo;
            return t;
        }
        case '\r':
        case '\n': // backslash-newline is a paragraph mark
            t.kind = RtfToken::ControlWord;
            t.text = "par";
            return t;
        default:
            t.kind = RtfToken::ControlSymbol;
            t.value = static_cast<unsigned char>(s);
            return t;
        }
    }
}

RtfToken RtfTokenizer::controlWord()
{
    RtfToken t;
    t.kind = RtfToken::ControlWord;
    const char* start = p_;
    while (p_ < end_ && isLetter(*p_))
        ++p_;
    t.text = std::string_view(start, std::size_t(p_ - start));
    bool negative = false;
    if (p_ < end_ && *p_ == '-' && p_ + 1 < end_ && isDigit(p_[1])) {
        negative = true;
        ++p_;
    }
    if (p_ < end_ && isDigit(*p_)) {
        int64_t v = 0;
        constexpr int64_t kMax = int64_t(std::numeric_limits<int32_t>::max()) + 1;
        while (p_ < end_ && isDigit(*p_)) {
            if (v < kMax)
                v = v * 10 + (*p_ - '0');
            ++p_;
        }
        if (v > kMax)
            v = kMax;
        v = negative ? -v : v;
        if (v > std::numeric_limits<int32_t>::max())
            v = std::numeric_limits<int32_t>::max();
        t.hasParam = true;
        t.value = int32_t(v);
    }
    if (p_ < end_ && *p_ == ' ') // the delimiting space belongs to the control word
        ++p_;
    if (t.text == "bin") {
        // \binN: N raw bytes follow, braces and backslashes included.
        const int64_t want = t.hasParam && t.value > 0 ? t.value : 0;
        const int64_t have = end_ - p_;
        const int64_t n = want < have ? want : have;
        t.kind = RtfToken::Binary;
        t.text = std::string_view(p_, std::size_t(n));
        p_ += n;
    }
    return t;
}

} // namespace rtf
