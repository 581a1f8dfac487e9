#include "core/storage/PrefsText.h"

#include "core/storage/PathText.h"
#include "core/storage/RawPaths.h"
#include "core/game/Rules.h"
#include "core/report/Alerts.h"
#include "core/values/ColourText.h"
#include "core/values/Encodings.h"
#include "core/values/FlagLists.h"
#include "core/values/Scrambler.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace brixolan {

namespace Prefs {

namespace {

const QString kTab = QStringLiteral("\t");
// Line end of developer messages.
const QString kMsgEol = QStringLiteral("\n");

namespace Key {
const QString DateLaunch = QStringLiteral("Date Launch");
const QString AutoCheckUpdate = QStringLiteral("Auto Check Update");
const QString VolSon = QStringLiteral("Vol Son");
const QString FenetreWinMain = QStringLiteral("Fenetre WinMain");
const QString FenetreCtrlOuv = QStringLiteral("Fenetre Ctrl Ouv");
const QString CouleurFenetreControle = QStringLiteral("Couleur Fenetre Controle");
const QString FichierPartie = QStringLiteral("Fichier Partie");
const QString CouleurPionLettre = QStringLiteral("Couleur Pion Lettre");
const QString CouleurPionSymbole = QStringLiteral("Couleur Pion Symbole");
const QString NbTrous = QStringLiteral("Nb Trous");
const QString NbCouleurs = QStringLiteral("Nb Couleurs");
const QString NoNiveau = QStringLiteral("No Niveau");
const QString ModeFacile = QStringLiteral("Mode Facile");
const QString CouleursPions = QStringLiteral("Couleurs Pions");
const QString OptionSons = QStringLiteral("Option Sons");
const QString NoSkin = QStringLiteral("No Skin");
const QString NoPawn = QStringLiteral("No Pawn");
const QString NoCoup = QStringLiteral("No Coup");
const QString PartieGagnee = QStringLiteral("Partie Gagnee");
const QString PartiePerdue = QStringLiteral("Partie Perdue");
const QString JoueurATriche = QStringLiteral("Joueur a Triche");
const QString CombinaisonVue = QStringLiteral("Combinaison Vue");
const QString CoordPionsPioche = QStringLiteral("Coord Pions Pioche");
const QString CasesChecked = QStringLiteral("Cases Checked");
const QString Combinaison = QStringLiteral("Combinaison");
const QString PositionsPions = QStringLiteral("Positions Pions");
const QStringList All{DateLaunch,
                      AutoCheckUpdate,
                      VolSon,
                      FenetreWinMain,
                      FenetreCtrlOuv,
                      CouleurFenetreControle,
                      FichierPartie,
                      CouleurPionLettre,
                      CouleurPionSymbole,
                      NbTrous,
                      NbCouleurs,
                      NoNiveau,
                      ModeFacile,
                      CouleursPions,
                      OptionSons,
                      NoSkin,
                      NoPawn,
                      NoCoup,
                      PartieGagnee,
                      PartiePerdue,
                      JoueurATriche,
                      CombinaisonVue,
                      CoordPionsPioche,
                      CasesChecked,
                      Combinaison,
                      PositionsPions};
} // namespace Key

QString word(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

QString joinNumbers(const auto& values, qsizetype count) {
    QString out;
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0) out += kTab;
        out += QString::number(int(values[i]));
    }
    return out;
}

QString scrambled(const QString& plain, const char* key) {
    return Fncts::CoDec(plain, QLatin1String(key), true, 1);
}

QString unscrambled(const QString& text, const char* key) {
    return Fncts::CoDec(text, QLatin1String(key), false, 1);
}

bool sameKey(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// What the board a saved game is laid out on can show: the holes and the
// colours of the settings in force once they are repaired, the colour list
// already checked.
struct Played {
    qint16 holes = 4;
    qint16 colours = 6;
    const std::array<qint8, kColours>* coulPions = nullptr;

    // A cell of a row or of the secret: -2 exactly in the holes the board
    // does not use (holes 0 and 5 of a 4-hole board), otherwise -1 or one of
    // the colours in play.
    bool cellOk(qint32 value, int hole) const {
        if (holes == 4 && (hole == 0 || hole == 5)) return value == CaseUnused;
        if (value == CaseEmpty) return true;
        return std::find(coulPions->begin(), coulPions->begin() + colours, value) != coulPions->begin() + colours;
    }
    // A key peg: slots 0 and 1 of a 4-hole row hold no peg, only -1 or -2.
    bool pegOk(qint32 value, int slot) const {
        if (holes == 4 && slot < 2) return value == FicheNoSlot || value == FicheNone;
        return value >= FicheNoSlot && value <= FicheBlack;
    }
};

// Index of a number's first digit, past the blanks and the sign that may
// lead it; `negative` tells the sign.
qsizetype numberDigits(const QString& value, bool& negative) {
    qsizetype i = 0;
    while (i < value.size() && (value.at(i) == QLatin1Char(' ') || value.at(i) == QLatin1Char('\t'))) ++i;
    negative = false;
    if (i < value.size() && (value.at(i) == QLatin1Char('-') || value.at(i) == QLatin1Char('+'))) {
        negative = value.at(i) == QLatin1Char('-');
        ++i;
    }
    return i;
}

bool isDigitAt(const QString& value, qsizetype i) {
    return i < value.size() && value.at(i) >= QLatin1Char('0') && value.at(i) <= QLatin1Char('9');
}

} // namespace

qint32 NumberOf(const QString& value) {
    bool negative = false;
    qsizetype i = numberDigits(value, negative);
    qint64 n = 0;
    for (; isDigitAt(value, i); ++i) {
        n = n * 10 + (value.at(i).unicode() - '0');
        if (n > qint64(std::numeric_limits<qint32>::max()) + 1) return 0;
    }
    if (negative) n = -n;
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) return 0;
    return qint32(n);
}

namespace {
// A field of the secret or of a row holds a number only when it has digits:
// a file cut inside its last field leaves "-" or nothing, which would read as 0.
std::optional<qint32> FieldNumber(const QString& field) {
    bool negative = false;
    if (!isDigitAt(field, numberDigits(field, negative))) return std::nullopt;
    return NumberOf(field);
}
} // namespace

bool BooleanOf(const QString& value) { return value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0; }

QByteArray BuildText(const WriteInput& in, const GameState& g) {
    const QString launch = in.app.DateDuJour.toString(QLatin1String(kStampFormat));
    const QString fixed = QLatin1String(kFixedStamp);
    QStringList lines;
    // One line per key, whatever a value holds: a value with a line end in it
    // (a saved game's name may have one) would add a line of its own, read
    // as a key of its own, and is written empty.
    auto keyed = [&](const QString& key, const QString& value) {
        const bool oneLine = !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n'));
        lines << key + QLatin1String(kSeparator) + (oneLine ? value : QString());
    };

    keyed(Key::DateLaunch, launch);
    keyed(Key::AutoCheckUpdate, word(in.app.AutoCheckUpdt));
    keyed(Key::VolSon, QString::number(in.volume));
    keyed(Key::FenetreWinMain, QStringLiteral("%1,%2,%3,%4")
                                   .arg(in.frame.x())
                                   .arg(in.frame.y())
                                   .arg(in.frame.width())
                                   .arg(in.frame.height()));
    keyed(Key::FenetreCtrlOuv, word(in.app.WinCtrlOpen));
    keyed(Key::CouleurFenetreControle, Fncts::ColConvEcrire(in.app.CoulFondFctrl));
    keyed(Key::FichierPartie, Fncts::PasNil_Existe_Alias(in.app.FichPartie, false)
                                  ? Fncts::AbsPath_f(in.app.FichPartie, true)
                                  : QString());
    keyed(Key::CouleurPionLettre, QString::number(in.app.CoulLettr));
    keyed(Key::CouleurPionSymbole, QString::number(in.app.CoulSymb));
    keyed(Key::NbTrous, QString::number(g.NbTrous));
    keyed(Key::NbCouleurs, QString::number(g.NbCouleurs));
    keyed(Key::NoNiveau, QString::number(g.NoNiveau));
    keyed(Key::ModeFacile, word(g.ModeFacile));
    keyed(Key::CouleursPions, joinNumbers(g.CoulPions, kColours));
    keyed(Key::OptionSons, word(in.app.Sfx));
    keyed(Key::NoSkin, QString::number(g.NoSkin));
    keyed(Key::NoPawn, QString::number(g.NoTypPawn));
    keyed(Key::NoCoup, QString::number(g.NoCoup));
    // "Partie Gagnee" holds the launch stamp when True; the three others when False.
    keyed(Key::PartieGagnee, scrambled(g.Gagne ? launch : fixed, ScramblerKeys::PartieGagnee));
    keyed(Key::PartiePerdue, scrambled(g.Perdu ? fixed : launch, ScramblerKeys::PartiePerdue));
    keyed(Key::JoueurATriche, scrambled(g.JoueurAtriche ? fixed : launch, ScramblerKeys::JoueurATriche));
    keyed(Key::CombinaisonVue, scrambled(g.CombVue ? fixed : launch, ScramblerKeys::CombinaisonVue));
    keyed(Key::CoordPionsPioche, in.supply.join(kTab));
    keyed(Key::CasesChecked,
          Fncts::TransfTabDrapTxt(5, kTab, QList<bool>(g.CasesChecked.begin(), g.CasesChecked.end())));
    keyed(Key::Combinaison, scrambled(joinNumbers(g.Combinaison, kHoles), ScramblerKeys::Combinaison));
    keyed(Key::PositionsPions, QStringLiteral("True"));
    for (int row = 0; row < kRows; ++row) {
        QString line;
        for (int h = 0; h < kHoles; ++h) line += QString::number(g.Essai[h][row]) + kTab;
        for (int s = 0; s < kHoles; ++s) line += (s ? kTab : QString()) + QString::number(g.EssaiReponse[s][row]);
        lines << line;
    }
    // UTF-8, but for the bytes of a name that is not UTF-8, written as they
    // are (toUtf8 would turn each into "?", a name that does not exist).
    QByteArray out;
    for (const QString& line : lines) out += RawPaths::bytes(line) + "\r\n";
    return out;
}

QStringList SplitLines(const QByteArray& bytes) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = data.size();
    // The saved game's line keeps the bytes of a name that is not UTF-8,
    // which the writer wrote as they are; every other line is cleaned.
    const QByteArray gameLine = Key::FichierPartie.toUtf8() + kSeparator;
    auto take = [&](qsizetype end) {
        QByteArray line = data.mid(start, end - start);
        if (Fncts::IsValidInEncoding(line, QStringConverter::Utf8)) {
            lines << QString::fromUtf8(line);
        } else if (line.size() >= gameLine.size() &&
                   line.first(gameLine.size()).compare(gameLine, Qt::CaseInsensitive) == 0) {
            lines << RawPaths::text(line);
        } else {
            lines << QString::fromUtf8(Fncts::NettoiBadEncod(line, QStringConverter::Utf8));
        }
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data.at(i);
        if (c != '\r' && c != '\n') continue;
        take(i);
        if (c == '\r' && i + 1 < n && data.at(i + 1) == '\n') ++i;
        start = i + 1;
    }
    if (start < n) take(n);
    return lines;
}

bool HoldsAKnownLine(const QStringList& lines) {
    const QString sep = QLatin1String(kSeparator);
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(sep);
        if (at < 0) continue;
        const QString key = line.left(at);
        if (std::any_of(Key::All.cbegin(), Key::All.cend(),
                        [&](const QString& known) { return sameKey(key, known); }))
            return true;
    }
    return false;
}

ReadOutcome ApplyLines(const QStringList& lines, bool full, bool fileMissing, PrefsAppValues& app,
                       GameState& g) {
    ReadOutcome out;
    if (fileMissing) Rules::VerifCouleurs(g.CoulPions, false); // a fresh colour list

    QString launchStamp;
    if (full) {
        app.DateDerLaunch = Fncts::MemeDate(app.DateDuJour);
        app.AutoCheckUpdt = false;
        app.WinCtrlOpen = false;
        app.CoulFondFctrl = QColor(204, 204, 204);
        app.CoulLettr = 0;
        app.CoulSymb = 1;
        app.Sfx = true;
        g.NbTrous = 4;
        g.NbCouleurs = 6;
        g.NoNiveau = NivDebutant;
        g.ModeFacile = false;
        g.NoSkin = SkinGris;
        g.NoTypPawn = PawnCouleurs;
        out.savedVolume = 80;
        launchStamp = QLatin1String(kDefaultLaunchStamp);
    }
    // Game reset, whatever the file holds.
    g.NoCoup = 0;
    g.Gagne = false;
    g.Perdu = true;
    g.JoueurAtriche = false;
    g.CombVue = false;
    g.CasesChecked.fill(false);

    QString flagGagnee, flagPerdue, flagTriche, flagVue, codeText;
    qsizetype firstRow = -1;
    const QString sep = QLatin1String(kSeparator);
    for (qsizetype li = 0; li < lines.size(); ++li) {
        const QString& line = lines.at(li);
        const qsizetype at = line.indexOf(sep);
        if (at < 0) continue;
        const QString key = line.left(at);
        const QString value = line.mid(at + sep.size());
        const qint32 number = NumberOf(value);

        if (sameKey(key, Key::DateLaunch)) {
            launchStamp = value;
            if (full) {
                const QDateTime parsed = QDateTime::fromString(value, QLatin1String(kStampFormat));
                if (parsed.isValid()) app.DateDerLaunch = parsed;
            }
        } else if (sameKey(key, Key::AutoCheckUpdate)) {
            if (full) app.AutoCheckUpdt = BooleanOf(value);
        } else if (sameKey(key, Key::VolSon)) {
            out.savedVolume = qint16(number);
        } else if (sameKey(key, Key::FenetreWinMain)) {
            const QStringList fields = value.split(QLatin1Char(','));
            out.savedLeft = qint16(NumberOf(fields.value(0)));
            out.savedTop = qint16(NumberOf(fields.value(1)));
        } else if (sameKey(key, Key::FenetreCtrlOuv)) {
            if (full) app.WinCtrlOpen = BooleanOf(value);
        } else if (sameKey(key, Key::CouleurFenetreControle)) {
            out.colourText = value;
        } else if (sameKey(key, Key::FichierPartie)) {
            if (full) app.FichPartie = Fncts::GetFitemAbsPath(value, true);
        } else if (sameKey(key, Key::CouleurPionLettre)) {
            const qint16 v = qint16(number);
            if (full && v >= 0 && v <= 12) app.CoulLettr = qint8(v);
        } else if (sameKey(key, Key::CouleurPionSymbole)) {
            const qint16 v = qint16(number);
            if (full && v >= 0 && v <= 12) app.CoulSymb = qint8(v);
        } else if (sameKey(key, Key::NbTrous)) {
            g.NbTrous = qint16(number);
        } else if (sameKey(key, Key::NbCouleurs)) {
            g.NbCouleurs = qint16(number);
        } else if (sameKey(key, Key::NoNiveau)) {
            g.NoNiveau = qint16(number);
        } else if (sameKey(key, Key::ModeFacile)) {
            g.ModeFacile = BooleanOf(value);
        } else if (sameKey(key, Key::CouleursPions)) {
            const QStringList fields = value.split(kTab);
            if (fields.size() == kColours) {
                for (int k = 0; k < kColours; ++k) {
                    const qint32 v = NumberOf(fields.at(k));
                    // A value the list check would refuse stays refused: never wrapped into a colour.
                    g.CoulPions[k] = (v >= 0 && v <= 11) ? qint8(v) : qint8(-1);
                }
            } else {
                g.CoulPions[0] = 1;
                g.CoulPions[1] = 1;
            }
        } else if (sameKey(key, Key::OptionSons)) {
            if (full) app.Sfx = BooleanOf(value);
        } else if (sameKey(key, Key::NoSkin)) {
            const qint16 v = qint16(number);
            if (full && v >= 0 && v <= 5) g.NoSkin = qint8(v);
        } else if (sameKey(key, Key::NoPawn)) {
            const qint16 v = qint16(number);
            if (full && v >= 0 && v <= 3) g.NoTypPawn = qint8(v);
        } else if (sameKey(key, Key::NoCoup)) {
            g.NoCoup = qint16(std::clamp(number, 0, 15));
        } else if (sameKey(key, Key::PartieGagnee)) {
            flagGagnee = value;
        } else if (sameKey(key, Key::PartiePerdue)) {
            flagPerdue = value;
        } else if (sameKey(key, Key::JoueurATriche)) {
            flagTriche = value;
        } else if (sameKey(key, Key::CombinaisonVue)) {
            flagVue = value;
        } else if (sameKey(key, Key::CoordPionsPioche)) {
            if (!g.CoordPionsPioch.isEmpty()) {
                if (!full) {
                    Fncts::BeepNbT(1);
                    Fncts::ShowPlainMessage(
                        QStringLiteral("Error ! Please contact the authors, PrefsLire") + kMsgEol +
                        QStringLiteral("CoordPionsPioch.LastRowIndex should be -1 and not ") +
                        QString::number(g.CoordPionsPioch.size() - 1));
                }
                g.CoordPionsPioch.clear();
            }
            // An empty value: no pawn in the supply.
            if (!value.isEmpty()) g.CoordPionsPioch = value.split(kTab);
        } else if (sameKey(key, Key::CasesChecked)) {
            if (value.split(kTab).size() == kHoles) {
                const QList<bool> marks = Fncts::TransfTxtTabDrap(kHoles, kTab, value);
                for (int h = 0; h < kHoles; ++h) g.CasesChecked[h] = marks.at(h);
            } else {
                Fncts::BeepNbT(1);
            }
        } else if (sameKey(key, Key::Combinaison)) {
            codeText = value;
        } else if (sameKey(key, Key::PositionsPions)) {
            out.complete = BooleanOf(value);
            firstRow = li + 1;
            break;
        }
    }

    auto finish = [&]() -> ReadOutcome& {
        if (!out.complete) g.CoordPionsPioch.clear(); // a new game follows: no saved places
        return out;
    };

    // Colour list.
    if (!Rules::VerifCouleurs(g.CoulPions, out.complete)) {
        out.complete = false;
        return finish();
    }
    // The settings are kept as read; the Options menu repairs them before
    // the board is laid out, so the cells are judged against the repaired
    // ones: a game that board cannot show is not complete.
    const Played played{Rules::repairedHoles(g.NbTrous), Rules::repairedColours(g.NbCouleurs), &g.CoulPions};
    // Secret, checked whole before it is stored.
    {
        const QStringList fields = unscrambled(codeText, ScramblerKeys::Combinaison).split(kTab);
        if (fields.size() != kHoles) {
            out.complete = false;
            return finish();
        }
        Row6 code{};
        for (int h = 0; h < kHoles; ++h) {
            const std::optional<qint32> v = FieldNumber(fields.at(h));
            if (!v || !played.cellOk(*v, h)) {
                out.complete = false;
                return finish();
            }
            code[h] = qint8(*v);
        }
        g.Combinaison = code;
    }
    if (!out.complete) return finish();

    // Flags: "Partie Gagnee" is True on the launch stamp, the others off it.
    g.Gagne = unscrambled(flagGagnee, ScramblerKeys::PartieGagnee) == launchStamp;
    g.Perdu = unscrambled(flagPerdue, ScramblerKeys::PartiePerdue) != launchStamp;
    g.JoueurAtriche = unscrambled(flagTriche, ScramblerKeys::JoueurATriche) != launchStamp;
    g.CombVue = unscrambled(flagVue, ScramblerKeys::CombinaisonVue) != launchStamp;

    // Rows: each checked whole before it is stored; earlier rows stay.
    for (int r = 0; r < kRows; ++r) {
        const qsizetype index = firstRow + r;
        if (firstRow < 0 || index >= lines.size()) {
            out.complete = false;
            break;
        }
        const QStringList fields = lines.at(index).split(kTab);
        if (fields.size() != 2 * kHoles) {
            out.complete = false;
            break;
        }
        std::array<qint32, 2 * kHoles> v{};
        bool ok = true;
        for (int f = 0; f < 2 * kHoles; ++f) {
            const std::optional<qint32> number = FieldNumber(fields.at(f));
            v[f] = number.value_or(0);
            ok = ok && number && (f < kHoles ? played.cellOk(v[f], f) : played.pegOk(v[f], f - kHoles));
        }
        if (!ok) {
            out.complete = false;
            break;
        }
        for (int h = 0; h < kHoles; ++h) {
            g.Essai[h][r] = qint8(v[h]);
            g.EssaiReponse[h][r] = qint8(v[h + kHoles]);
        }
    }
    // A colour count the Options menu repairs lays out a supply of another
    // size than the places saved for the count as read: those places are
    // dropped, and the supply is laid out afresh around the game kept.
    if (g.NbCouleurs != played.colours && g.CoordPionsPioch.size() != played.colours) g.CoordPionsPioch.clear();
    return finish();
}

void ApplyColourText(QColor& colour, const QString& text) {
    Fncts::ColConvLire(colour, text);
    if (Fncts::FileAlpha(colour) != 0) {
        Fncts::ShowPlainMessage(QStringLiteral("Error ! Please contact the authors, PrefsLire") + kMsgEol +
                                QStringLiteral("Can't select a color with transparency."));
        colour.setAlpha(255);
    }
}

} // namespace Prefs

} // namespace brixolan
