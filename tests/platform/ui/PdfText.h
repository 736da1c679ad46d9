/*
 * Scans the raw bytes of a PDF for streams instead of following its object table, and turns them
 * into lines of text. Read inflates a stream where needed and sorts it by content: character maps
 * go through ReadCMap into one shared glyph table, page contents are set aside. ReadPage runs
 * after the whole file has been scanned, so a map may stand behind the pages that need it. Because
 * the table is shared, a later map wins when two name the same glyph number. A file that cannot be
 * opened gives an empty Document.
 */
#pragma once
// Reads back what a PDF written by Qt's printer says: its pages and, per
// page, its text lines from top to bottom (pieces drawn at one height joined
// left to right). Enough for the layer's own printouts: one embedded font,
// glyphs shown one by one, compressed page streams.
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace PdfText {

struct Document {
    // Counted in the bytes as they stand in the file, independently of pages, so a test can hold
    // one against the other.
    int pageObjects = 0;
    // The number of character maps found, which stands for the number of fonts.
    int fonts = 0;
    // One entry for each content stream kept, in file order; a page without text has an empty
    // list.
    std::vector<QStringList> pages;
};

inline QByteArray Inflate(const QByteArray& data)
{
    // qUncompress wants the expected size in front; it grows past a low guess.
    QByteArray framed;
    // The size goes in front as four bytes, highest first. 1000 bytes of data give a guess of
    // 8000, written 00 00 1F 40; 100 bytes give 800, which is raised to 4096.
    const quint32 guess = static_cast<quint32>(std::max<qsizetype>(data.size() * 8, 4096));
    framed.append(static_cast<char>((guess >> 24) & 0xFF));
    framed.append(static_cast<char>((guess >> 16) & 0xFF));
    framed.append(static_cast<char>((guess >> 8) & 0xFF));
    framed.append(static_cast<char>(guess & 0xFF));
    framed.append(data);
    // Damaged data comes back as an empty array, which Read then matches to no kind of stream.
    return qUncompress(framed);
}

inline std::map<uint, QChar> ReadCMap(const QString& cmap)
{
    std::map<uint, QChar> glyphs;
    auto hex = [](const QString& s) { return s.toUInt(nullptr, 16); };
    auto put = [&glyphs](uint glyph, uint code) {
        // Qt's printer names the blank's glyph as a tab.
        glyphs[glyph] = code == 9 ? QChar(u' ') : QChar(static_cast<char16_t>(code));
    };
    // Three parts: first glyph, last glyph, and a target that is either a bracketed list of codes
    // or one starting code.
    static const QRegularExpression range(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
    static const QRegularExpression code(QStringLiteral("<([0-9A-Fa-f]+)>"));
    // Splitting here makes each later piece begin with "range" or "char"; the text ahead of the
    // first mark is neither and is passed over.
    for (const QString& block : cmap.split(QStringLiteral("beginbf"))) {
        const bool isRange = block.startsWith(QStringLiteral("range"));
        const bool isChar = block.startsWith(QStringLiteral("char"));
        const QString body = block.section(QStringLiteral("endbf"), 0, 0);
        if (isRange) {
            for (auto m = range.globalMatch(body); m.hasNext();) {
                const auto r = m.next();
                const uint first = hex(r.captured(1)), last = hex(r.captured(2));
                const QString target = r.captured(3);
                if (target.startsWith(u'[')) {
                    // A list names a code per glyph: <0003> <0005> [<0041> <0042> <0043>] maps 3,
                    // 4, 5 to A, B, C. The shorter of range and list ends the loop.
                    uint g = first;
                    for (auto c = code.globalMatch(target); c.hasNext() && g <= last; ++g)
                        put(g, hex(c.next().captured(1)));
                } else {
                    // A single target counts up with the glyphs: <0010> <0012> <0061> maps 16, 17,
                    // 18 to a, b, c. mid() strips the angle brackets.
                    for (uint g = first, u = hex(target.mid(1, target.size() - 2)); g <= last; ++g, ++u)
                        put(g, u);
                }
            }
        } else if (isChar) {
            const QStringList codes = [&] {
                QStringList all;
                for (auto c = code.globalMatch(body); c.hasNext();)
                    all << c.next().captured(1);
                return all;
            }();
            // Codes come in pairs of glyph and character; an odd one at the end is ignored.
            for (qsizetype i = 0; i + 1 < codes.size(); i += 2)
                put(hex(codes[i]), hex(codes[i + 1]));
        }
    }
    return glyphs;
}

// One page's text blocks (BT ... ET), each at the height of its first move.
inline QStringList ReadPage(const QString& content, const std::map<uint, QChar>& glyphs)
{
    std::vector<std::pair<double, std::pair<double, QString>>> pieces;  // y, (x, text)
    static const QRegularExpression token(
        QStringLiteral("(BT)|([-0-9.]+) ([-0-9.]+) Td|<([0-9A-Fa-f]+)> Tj"));
    double x = 0, y = 0;
    bool first = true;
    for (auto m = token.globalMatch(content); m.hasNext();) {
        const auto t = m.next();
        if (!t.captured(1).isEmpty()) {
            first = true;
            // Moves are relative and add up within a block, so a new block has to start from zero
            // again.
            x = y = 0;
        } else if (!t.captured(2).isEmpty()) {
            x += t.captured(2).toDouble();
            y += t.captured(3).toDouble();
            // The height is stored negated so that an ascending sort puts the largest y first:
            // -170 and -220 become 170 and 220. Later moves in the block still add up but open no
            // new piece.
            if (first)
                pieces.push_back({-y, {x, QString()}});
            first = false;
        } else if (!pieces.empty()) {
            const QString codes = t.captured(4);
            // Four hex digits make one glyph number: <00240025> is 0x24 and then 0x25. A glyph
            // missing from the table shows as "?", and fewer than four leftover digits are
            // dropped.
            for (qsizetype i = 0; i + 3 < codes.size() + 0; i += 4) {
                const auto it = glyphs.find(codes.mid(i, 4).toUInt(nullptr, 16));
                pieces.back().second.second += it == glyphs.end() ? QChar(u'?') : it->second;
            }
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.first < b.second.first;
    });
    QStringList lines;
    double lastY = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The test for i == 0 is needed because a first piece at height 0 would equal the initial
        // lastY, and back() would then be called on an empty list. Heights must match exactly to
        // share a line.
        if (i == 0 || pieces[i].first != lastY)
            lines << QString();
        lines.back() += pieces[i].second.second;
        lastY = pieces[i].first;
    }
    return lines;
}

inline Document Read(const QString& path)
{
    Document doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return doc;
    const QByteArray bytes = file.readAll();
    // The lookahead keeps the page tree's /Type /Pages out of the count.
    static const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    doc.pageObjects = static_cast<int>(QString::fromLatin1(bytes).count(pageObject));
    std::vector<QString> contents;
    std::map<uint, QChar> glyphs;
    for (qsizetype at = bytes.indexOf("stream"); at >= 0; at = bytes.indexOf("stream", at)) {
        // The search also hits the tail of "endstream"; stepping over those six letters moves on
        // to the next match.
        if (at >= 3 && bytes.mid(at - 3, 3) == "end") {
            at += 6;
            continue;
        }
        // The line end after the keyword is not part of the data; left in, it would stand ahead of
        // the compressed bytes and spoil the inflating.
        qsizetype start = at + 6;
        if (bytes.mid(start, 2) == "\r\n")
            start += 2;
        else if (bytes.mid(start, 1) == "\n")
            start += 1;
        const qsizetype end = bytes.indexOf("endstream", start);
        if (end < 0)
            break;
        const QByteArray dictionary = bytes.mid(bytes.lastIndexOf("<<", at), at - bytes.lastIndexOf("<<", at));
        QByteArray data = bytes.mid(start, end - start);
        if (dictionary.contains("/FlateDecode"))
            data = Inflate(data);
        // Latin-1 turns each byte into one character, so binary streams can be searched without
        // loss.
        const QString text = QString::fromLatin1(data);
        if (text.contains(QStringLiteral("begincmap"))) {
            ++doc.fonts;
            for (const auto& [g, c] : ReadCMap(text))
                glyphs[g] = c;
        } else if (!dictionary.contains("/Length1") && text.contains(QStringLiteral("BT\n"))) {
            // /Length1 belongs to an embedded font program, whose bytes could contain the marker
            // by chance.
            contents.push_back(text);
        } else if (!dictionary.contains("/Length1") && text.contains(QStringLiteral("cm\n"))) {
            contents.push_back(text);  // a page without text
        }
        // Nine is the length of "endstream", so the search goes on behind it.
        at = end + 9;
    }
    for (const QString& content : contents)
        doc.pages.push_back(ReadPage(content, glyphs));
    return doc;
}

}  // namespace PdfText
