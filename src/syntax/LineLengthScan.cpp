// Line lengths by jumping from LF to LF; a stretch is searched for CRs only when it is longer
// than the longest line so far, so ordinary text costs one pass of memchr.
#include "syntax/LineLengthScan.h"

#include <algorithm>
#include <cstring>

void LineLengthScan::feed(QByteArrayView bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* stop = lf ? lf : end;
        if (m_current + (stop - p) > m_longest) {
            // CR alone also ends a line.
            const char* q = p;
            while (const auto* cr =
                       static_cast<const char*>(std::memchr(q, '\r', size_t(stop - q)))) {
                m_longest = std::max(m_longest, m_current + (cr - q));
                m_current = 0;
                q = cr + 1;
            }
            m_current += stop - q;
            m_longest = std::max(m_longest, m_current);
        } else {
            m_current += stop - p;
        }
        if (lf) m_current = 0;
        p = lf ? lf + 1 : end;
    }
}
