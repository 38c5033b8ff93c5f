/*
 * Turns RTF bytes into tokens on demand, moving one pointer forward through the caller's buffer
 * without copying. next() picks the token kind from the first byte and passes a backslash followed
 * by a letter to controlWord(), which also reads the parameter and \bin data. Text and binary
 * views point into that buffer, so it must outlive the tokens. Once the input is used up, each
 * further call yields End.
 */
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
        if (m_p >= m_end)
            return t;
        const char c = *m_p;
        if (c == '\r' || c == '\n') { // line ends in RTF source carry no meaning
            ++m_p;
            continue;
        }
        if (c == '{') {
            ++m_p;
            t.kind = RtfToken::GroupOpen;
            return t;
        }
        if (c == '}') {
            ++m_p;
            t.kind = RtfToken::GroupClose;
            return t;
        }
        if (c != '\\') {
            const char* start = m_p;
            while (m_p < m_end && !endsText(*m_p))
                ++m_p;
            t.kind = RtfToken::Text;
            t.text = std::string_view(start, std::size_t(m_p - start));
            return t;
        }
        // A backslash.
        if (m_p + 1 >= m_end) { // a lone backslash at the very end
            m_p = m_end;
            return t;
        }
        const char s = m_p[1];
        if (isLetter(s)) {
            ++m_p;
            return controlWord();
        }
        m_p += 2;
        switch (s) {
        case '\\':
        case '{':
        case '}':
            t.kind = RtfToken::Text;
            // The view covers just the escaped character, so \{ arrives as a one-byte Text token
            // and cannot be taken for a group.
            t.text = std::string_view(m_p - 1, 1);
            return t;
        case '\'': {
            const int hi = m_p < m_end ? hexValue(m_p[0]) : -1;
            const int lo = m_p + 1 < m_end ? hexValue(m_p[1]) : -1;
            if (hi < 0 || lo < 0) { // a truncated or malformed escape is dropped
                // Only a valid first digit is consumed: \'4x leaves x as text, and in \'} the
                // brace still closes its group.
                if (hi >= 0)
                    ++m_p;
                continue;
            }
            m_p += 2;
            t.kind = RtfToken::HexByte;
            t.value = hi * 16 + lo;
            return t;
        }
        case '\r':
        // For backslash, CR, LF only the CR is consumed here; the next call skips the LF, so one
        // paragraph mark results.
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
    const char* start = m_p;
    while (m_p < m_end && isLetter(*m_p))
        ++m_p;
    t.text = std::string_view(start, std::size_t(m_p - start));
    bool negative = false;
    // A minus counts as a sign only before a digit; otherwise it stays in the input as text.
    if (m_p < m_end && *m_p == '-' && m_p + 1 < m_end && isDigit(m_p[1])) {
        negative = true;
        ++m_p;
    }
    if (m_p < m_end && isDigit(*m_p)) {
        int64_t v = 0;
        constexpr int64_t kMax = int64_t(std::numeric_limits<int32_t>::max()) + 1;
        while (m_p < m_end && isDigit(*m_p)) {
            // Once v reaches 2^31 further digits are consumed but not added, so v cannot overflow
            // 64 bits and no digits leak into the text.
            if (v < kMax)
                v = v * 10 + (*m_p - '0');
            ++m_p;
        }
        if (v > kMax)
            v = kMax;
        v = negative ? -v : v;
        // The magnitude may be 2^31, which fits only when negative: -2147483648 is kept, while
        // 2147483648 becomes 2147483647.
        if (v > std::numeric_limits<int32_t>::max())
            v = std::numeric_limits<int32_t>::max();
        t.hasParam = true;
        t.value = int32_t(v);
    }
    if (m_p < m_end && *m_p == ' ') // the delimiting space belongs to the control word
        ++m_p;
    // This must follow the skipping of the delimiter space, or that space would count as the first
    // data byte.
    if (t.text == "bin") {
        // \binN: N raw bytes follow, braces and backslashes included.
        const int64_t want = t.hasParam && t.value > 0 ? t.value : 0;
        const int64_t have = m_end - m_p;
        // A count beyond the input is cut to what is left; a missing, zero or negative one gives
        // an empty token.
        const int64_t n = want < have ? want : have;
        t.kind = RtfToken::Binary;
        t.text = std::string_view(m_p, std::size_t(n));
        m_p += n;
    }
    return t;
}

} // namespace rtf
