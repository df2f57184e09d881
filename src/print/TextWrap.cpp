// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TextWrap.h"

#include <algorithm>

namespace sorvelia::print {

namespace {

// The width of a line grows one character at a time: the rows before its last line break are
// measured once, only the row being written is measured again.
class LineWidth
{
public:
    explicit LineWidth(const RowWidth &rowWidth) : rowWidth_(rowWidth) { }

    double append(QChar c)
    {
        if (c == u'\n') {
            closed_ = std::max(closed_, rowWidth_(row_));
            row_.clear();
        } else if (c != u'\r') {
            row_.append(c);
        }
        return std::max(closed_, rowWidth_(row_));
    }

    void reset()
    {
        closed_ = 0;
        row_.clear();
    }

private:
    const RowWidth &rowWidth_;
    double closed_ = 0;
    QString row_;
};

} // namespace

QStringList wrapLines(const QString &text, const RowWidth &rowWidth, double maxWidth)
{
    QStringList lines;
    QString line;
    LineWidth width(rowWidth);
    // A line wider than maxWidth without a blank stays so until a blank arrives: it is not
    // measured again at every character, which would take minutes over a long text written
    // without blanks (Chinese, a pasted row of figures).
    bool fullWithoutBlank = false;
    qsizetype next = 0;
    while (next < text.size()) {
        const QChar c = text[next++];
        line.append(c);
        if (!fullWithoutBlank && width.append(c) <= maxWidth)
            continue;
        if (c == u' ') {
            lines.append(line);
            line.clear();
            width.reset();
            fullWithoutBlank = false;
            continue;
        }
        const qsizetype blank = fullWithoutBlank ? -1 : line.lastIndexOf(u' ');
        if (blank < 0) {
            fullWithoutBlank = true;
            continue;
        }
        // The characters after the blank are read again into the next line.
        next -= line.size() - 1 - blank;
        lines.append(line.left(blank + 1));
        line.clear();
        width.reset();
    }
    lines.append(line);
    return lines;
}

} // namespace sorvelia::print
