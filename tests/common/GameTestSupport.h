#pragma once

// Shared set-up for the game and board tests: a folder of small pictures and
// sounds of known sizes and colours for the catalogue, and a fresh main
// window whose step timer is driven by hand.

#include "FakePlatform.h"
#include "app/App.h"
#include "board/DragCanvas.h"
#include "core/game/Rules.h"
#include "mainwindow/WinMain.h"
#include "pieces/Catalogue.h"
#include "util/ProgramData.h"
#include "audio/Sounds.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace brixolan::test {

// Colour of pawn colour index k in the test pictures.
inline QColor pawnColour(int k) {
    return QColor(QColor::fromHsv((k * 30) % 360, 255, 220).rgb());
}

inline bool isPawnName(const QString& name) {
    return name.startsWith(QLatin1String("Pion")) || name == QLatin1String("TrouPion") ||
           name == QLatin1String("ImgTriche");
}

inline QSize testPictureSize(const QString& name) {
    if (isPawnName(name)) return {22, 22};
    if (name.startsWith(QLatin1String("Fiche")) || name == QLatin1String("TrouFiche")) return {8, 8};
    if (name.startsWith(QLatin1String("Fond"))) return {266, 456};
    if (name.startsWith(QLatin1String("Capot"))) return {165, 60};
    if (name == QLatin1String("DropZone4")) return {100, 24};
    if (name == QLatin1String("DropZone6")) return {144, 24};
    if (name == QLatin1String("DropZoneCheck")) return {170, 56};
    if (name == QLatin1String("CheckMark")) return {12, 12};
    if (name.startsWith(QLatin1String("Bouton"))) return {44, 30};
    if (name == QLatin1String("ImgCombV")) return {24, 24};
    if (name == QLatin1String("IconApp_128")) return {128, 128};
    if (name.startsWith(QLatin1String("Zuno_Logo"))) return {148, 22};
    return {16, 16};
}

inline QColor testPictureColour(const QString& name) {
    if (name.startsWith(QLatin1String("Pion"))) return pawnColour(name.back().toLatin1() - 'A');
    if (name == QLatin1String("FicheN")) return Qt::black;
    if (name == QLatin1String("FicheB")) return Qt::white;
    if (name.startsWith(QLatin1String("Fond"))) return QColor(10, 20, 30);
    if (name.startsWith(QLatin1String("Capot"))) return QColor(90, 90, 200);
    if (name == QLatin1String("CheckMark")) return QColor(0, 200, 0);
    return QColor(120, 120, 120);
}

// One picture file: pawns and holes are discs with transparent corners, the
// check-mark layer is fully transparent, everything else is opaque.
inline QImage drawTestPicture(const QString& name, int scale) {
    const QSize pts = testPictureSize(name);
    QImage img(pts * scale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    if (name == QLatin1String("DropZoneCheck")) return img;
    QPainter p(&img);
    if (isPawnName(name)) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(testPictureColour(name));
        p.drawEllipse(QRectF(0, 0, img.width(), img.height()));
    } else {
        p.fillRect(img.rect(), testPictureColour(name));
    }
    return img;
}

// A WAV file of these samples, 16-bit mono PCM at 8000 Hz.
inline QByteArray wavOf(const QByteArray& pcm) {
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    out.writeRawData(pcm.constData(), int(pcm.size()));
    return wav;
}

// A WAV file of `ms` of silence.
inline QByteArray silentWav(int ms) {
    return wavOf(QByteArray(ms * 16, '\0'));
}

// A WAV file of `ms` of a 400 Hz tone at half the full scale.
inline QByteArray toneWav(int ms) {
    QByteArray pcm(ms * 16, '\0');
    for (int i = 0; i < ms * 8; ++i)
        qToLittleEndian<qint16>(qint16(16384 * std::sin(2 * M_PI * 400 * i / 8000.0)), pcm.data() + 2 * i);
    return wavOf(pcm);
}

inline void writeTestResources(const QString& dir) {
    QDir().mkpath(dir);
    for (const QString& name : Pictures::names()) {
        for (int s = 1; s <= 3; ++s) {
            const QString suffix = s == 1 ? QString() : QStringLiteral("@%1x").arg(s);
            drawTestPicture(name, s).save(QDir(dir).filePath(name + suffix + QStringLiteral(".png")));
        }
    }
    // A few milliseconds of silence.
    const QByteArray wav = silentWav(10);
    for (const QString& name : Sounds::names()) {
        QFile f(QDir(dir).filePath(name + QStringLiteral(".wav")));
        if (f.open(QIODevice::WriteOnly)) f.write(wav);
    }
}

// The catalogue reads the test pictures for the life of the test executable.
inline void useTestResources() {
    static QTemporaryDir dir;
    static bool written = false;
    if (!written) {
        writeTestResources(dir.path());
        ProgramData::setResourceDirForTests(dir.path());
        written = true;
    }
}

// A fresh main window with a 6-hole, 8-colour normal game set up (not laid
// out); the fakes and the module state start clean.
struct GameBoard {
    WinMain* wm = nullptr;
    DragCanvas* canvas = nullptr;

    explicit GameBoard(quint32 seed = 1, qreal displayScale = 1.0, bool testPictures = true) {
        if (testPictures) useTestResources();
        FakePlatform::instance().reset();
        FakePlatform::instance().display.scale = displayScale;
        Fncts::resetModuleState();
        App& app = App::get();
        app.Sfx = true;
        app.WinCtrlOpen = false;
        app.OpEnCours = false;
        app.CoulFondFctrl = QColor(0xCC, 0xCC, 0xCC);
        Rules::seedRandom(seed);
        wm = new WinMain();
        canvas = wm->CanvPlateau();
        wm->NbTrous = 6;
        wm->NbCouleurs = 8;
        wm->NoNiveau = NivNormal;
        wm->NoTypPawn = PawnCouleurs;
        wm->NoSkin = SkinGris;
        for (int i = 0; i < kColours; ++i)
            wm->CoulPions[i] = qint8(i);
        // The board is idle, as after start-up.
        Fncts::DrapMenu = true;
    }
    ~GameBoard() { delete wm; }
    GameBoard(const GameBoard&) = delete;
    GameBoard& operator=(const GameBoard&) = delete;

    QTimer* timer() const { return wm->TimerDoEv(); }
    // Period of the armed step, -1 when nothing is armed.
    int armed() const { return timer()->isActive() ? timer()->interval() : -1; }
    // Runs the pending step as the timer would, and tells what it armed next.
    int step() {
        timer()->stop();
        wm->TimerDoEv_Action();
        return armed();
    }
    // Runs steps until the chain ends; returns the periods armed, in order.
    QList<int> runChain(int maxSteps = 500) {
        QList<int> periods;
        while (armed() >= 0 && maxSteps-- > 0)
            periods.append(step());
        return periods;
    }

    // Sets row r (holes 0..5) and lays out the board as a restored game.
    void setRow(int r, const Row6& cells) {
        for (int h = 0; h < kHoles; ++h)
            wm->Essai[h][r] = cells[h];
    }
    void setSecret(const Row6& secret) { wm->Combinaison = secret; }

    // Items of one kind, bottom first.
    QList<DragPicPtr> items(qint64 id) const {
        QList<DragPicPtr> out;
        for (const DragPicPtr& p : canvas->mPics)
            if (p->id == id) out.append(p);
        return out;
    }
    // Pawn items (id >= 0) standing on row r.
    QList<DragPicPtr> rowPawns(int r) const {
        QList<DragPicPtr> out;
        for (const DragPicPtr& p : canvas->mPics)
            if (p->id >= 0 && p->x < 207 && p->y == Rules::rowY(r)) out.append(p);
        return out;
    }

    static FakePlatform& fakes() { return FakePlatform::instance(); }
    static QStringList played() { return FakePlatform::instance().sounds.playedNames(); }
    static QStringList messages() { return FakePlatform::instance().boxes.plainTexts; }
    static int beeps() { return FakePlatform::instance().beeper.count; }
};

inline QString devText(const QString& detail) {
    return QStringLiteral("Error ! Please contact the authors.\n") + detail;
}

} // namespace brixolan::test
