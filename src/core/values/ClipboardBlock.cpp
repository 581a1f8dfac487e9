/*
 * Turns a game's settings and combination into a clipboard text block, and reads one back.
 * BuildPayload writes six lines: holes, colours, level, the easy flag, the colour list and the
 * combination. BuildBlockLine passes that text through Fncts::CoDec (true on the way out) and
 * wraps it in quotes between two markers, and BuildText puts two lines of text before it. Read
 * reverses this with FindPayload and CoDec (false), then checks every line and returns nothing on
 * the first value out of range.
 */
#include "core/values/ClipboardBlock.h"

#include "core/game/Rules.h"
#include "core/values/Scrambler.h"

namespace brixolan::ClipboardBlock {

namespace {

const QString kTab = QStringLiteral("\t");
const QChar kLf = QLatin1Char('\n');
const QChar kQuote = QLatin1Char('"');

QString key() { return QLatin1String(ScramblerKeys::PressePapiers); }

// A plain decimal integer, as the copy command writes it; nothing else.
std::optional<int> integerOf(const QString& field) {
    // At most four characters keeps the value within -999..9999, so toInt cannot overflow; an
    // empty field fails.
    if (field.isEmpty() || field.size() > 4) return std::nullopt;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        // Only ASCII digits count, since QChar::isDigit also accepts other scripts' digits. A
        // minus is allowed only first and never alone: "-1" passes, "-" and "1-" fail.
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && c == QLatin1Char('-') && field.size() > 1))
            return std::nullopt;
    }
    return field.toInt();
}

template <std::size_t N>
std::optional<std::array<int, N>> integersOf(const QString& line) {
    const QStringList fields = line.split(kTab);
    // A trailing tab adds an empty field, which changes the count or fails in integerOf.
    if (fields.size() != qsizetype(N)) return std::nullopt;
    std::array<int, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto v = integerOf(fields.at(qsizetype(i)));
        if (!v) return std::nullopt;
        out[i] = *v;
    }
    return out;
}

template <typename Array>
QString joined(const Array& values) {
    QStringList parts;
    // The cast to int makes qint8 values print as numbers.
    for (const auto v : values) parts << QString::number(int(v));
    return parts.join(kTab);
}

} // namespace

QString BuildPayload(const Game& game) {
    // This order is the one Read checks, line by line.
    const QStringList lines{QString::number(game.NbTrous), QString::number(game.NbCouleurs),
                            QString::number(game.NoNiveau),
                            game.ModeFacile ? QStringLiteral("True") : QStringLiteral("False"),
                            joined(game.CoulPions), joined(game.Combinaison)};
    return lines.join(kLf);
}

QString BuildBlockLine(const Game& game) {
    const QString marker = QLatin1String(kMarker);
    return marker + kQuote + Fncts::CoDec(BuildPayload(game), key(), true, 1) + kQuote + marker;
}

QString BuildText(const QString& instructionLine, const QString& summaryLine, const Game& game) {
    return instructionLine + kLf + summaryLine + kLf + BuildBlockLine(game) + kLf;
}

QString FindPayload(const QString& text) {
    const QString open = QLatin1String(kMarker) + kQuote;
    const QString close = kQuote + QLatin1String(kMarker);
    // The payload is what lies between the first opening marker and the next closing one, matched
    // in any case.
    const qsizetype p = text.indexOf(open, 0, Qt::CaseInsensitive);
    if (p >= 0) {
        const qsizetype q = text.indexOf(close, p + open.size(), Qt::CaseInsensitive);
        if (q >= 0) return text.mid(p + open.size(), q - p - open.size());
    }
    // Without markers, the text between the first two quotes is used; without quotes, the whole
    // text, so a bare payload is read too.
    const qsizetype a = text.indexOf(kQuote);
    if (a >= 0) {
        const qsizetype b = text.indexOf(kQuote, a + 1);
        if (b >= 0) return text.mid(a + 1, b - a - 1);
    }
    return text;
}

std::optional<Game> Read(const QString& text) {
    if (text.size() > kMaxTextChars) return std::nullopt;
    QString plain = Fncts::CoDec(FindPayload(text), key(), false, 1);
    // CRLF and lone CR both become LF before the split, and exactly six lines must remain.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), kLf);
    const QStringList lines = plain.split(kLf);
    if (lines.size() != 6) return std::nullopt;

    Game g;
    const auto holes = integerOf(lines.at(0));
    const auto colours = integerOf(lines.at(1));
    const auto level = integerOf(lines.at(2));
    if (!holes || (*holes != 4 && *holes != 6)) return std::nullopt;
    if (!colours || (*colours != 6 && *colours != 8 && *colours != 10 && *colours != 12)) return std::nullopt;
    if (!level || *level < NivDebutant || *level > NivExpert) return std::nullopt;
    g.NbTrous = qint16(*holes);
    g.NbCouleurs = qint16(*colours);
    g.NoNiveau = qint16(*level);
    // Any value but "True" means false rather than a rejection.
    g.ModeFacile = lines.at(3).compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;

    const auto list = integersOf<kColours>(lines.at(4));
    if (!list) return std::nullopt;
    for (int j = 0; j < kColours; ++j) {
        if ((*list)[j] < 0 || (*list)[j] > 11) return std::nullopt;
        g.CoulPions[j] = qint8((*list)[j]);
    }
    if (!Rules::VerifCouleurs(g.CoulPions, true)) return std::nullopt;

    const auto cells = integersOf<kHoles>(lines.at(5));
    if (!cells) return std::nullopt;
    for (int h = 0; h < kHoles; ++h) {
        const int v = (*cells)[h];
        // With four holes, cells 0 and 5 must be CaseUnused. An empty cell is allowed at the
        // expert level only. Any other value must appear among the first NbCouleurs entries of
        // CoulPions: with 6 colours, only CoulPions[0..5].
        const bool unused = g.NbTrous == 4 && (h == 0 || h == 5);
        bool ok = false;
        if (unused) {
            ok = v == CaseUnused;
        } else if (v == CaseEmpty) {
            ok = g.NoNiveau == NivExpert;
        } else {
            for (int j = 0; j < g.NbCouleurs; ++j) ok = ok || g.CoulPions[j] == v;
        }
        if (!ok) return std::nullopt;
        g.Combinaison[h] = qint8(v);
    }
    return g;
}

} // namespace brixolan::ClipboardBlock
