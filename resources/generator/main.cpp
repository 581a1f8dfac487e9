// Asset generator: brixolan_assetgen <output dir>
//                  brixolan_assetgen --contact-sheet <asset dir> <sheet.png>
//                  brixolan_assetgen --icons <output dir>   (the desktop's 32, 48 and 64 icons)
// Draws every picture at 1x, 2x and 3x and synthesises every sound. The
// output depends on nothing but this code and the DejaVu fonts.

#include "Draw.h"
#include "LentRuntimeFolder.h"
#include "ThreadBudget.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// Creates the folder, saves every picture at 1x, 2x and 3x from as many threads as the budget
// allows, then writes the sounds; returns 1 on the first kind of failure seen, 0 otherwise.
int generate(const QString& dir) {
    QDir().mkpath(dir);
    const QDir out(dir);
    const std::vector<gen::PictureSpec> specs = gen::allPictures();
    // Each picture at each scale is an independent job (QPainter on a QImage is
    // safe in worker threads); PNG compression dominates, so run them in parallel.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&] {
        // The atomic post-increment hands each job index to exactly one thread, and every thread
        // stops once the index passes three jobs per picture. Job j is picture j / 3 at scale j %
        // 3 + 1, so job 7 is the third picture at 2x.
        for (size_t job = next++; job < specs.size() * 3; job = next++) {
            const gen::PictureSpec& spec = specs[job / 3];
            const int scale = int(job % 3) + 1;
            const QString file = spec.name + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) +
                                 QStringLiteral(".png");
            // A failed save only raises the flag: the other jobs still run, and the result is
            // decided after every thread has joined.
            if (!gen::render(spec, scale).save(out.filePath(file), "PNG", 70)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(file)));
                failed = true;
            }
        }
    };
    const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
    // With the variable unset, an empty text reaches threadBudget, which then sets no limit.
    const gen::ThreadBudget budget = gen::threadBudget(std::thread::hardware_concurrency(), level ? level : "");
    // Set before any thread starts drawing, so every picture is filled with the same number of
    // threads.
    gen::setThreadsPerPicture(budget.perPicture);
    // A qtPool of 0 leaves Qt's own thread count for the shared pool.
    if (budget.qtPool > 0) QThreadPool::globalInstance()->setMaxThreadCount(int(budget.qtPool));
    // This thread draws too: with a budget of one, no thread is started.
    std::vector<std::thread> threads;
    // One thread fewer than the budget is started, since the calling thread runs the worker as
    // well.
    for (unsigned t = 1; t < budget.pictures; ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
    // The sounds are written only when every picture was saved.
    if (failed) return 1;
    if (!gen::writeSounds(dir)) {
        std::fprintf(stderr, "cannot write the sounds into %s\n", qPrintable(dir));
        return 1;
    }
    return 0;
}

// ---- contact sheet ----------------------------------------------------------------

QImage load(const QDir& dir, const QString& name, int scale) {
    QImage img(dir.filePath(name + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) + QStringLiteral(".png")));
    // Without this, painting the image would treat a 3x file as a third of its pixel size.
    img.setDevicePixelRatio(1.0); // Qt reads "@3x" in the name as a ratio; the sheet wants pixels
    return img;
}

// Paints 6-pixel squares of two greys under a transparent picture; the clip keeps the last row and
// column of squares inside the rectangle. The shade follows the parity of x / 6 + y / 6.
void checker(QPainter& p, const QRect& r) {
    p.save();
    p.setClipRect(r);
    for (int y = r.top(); y < r.bottom(); y += 6)
        for (int x = r.left(); x < r.right(); x += 6)
            p.fillRect(x, y, 6, 6, ((x / 6 + y / 6) % 2) ? QColor(0xCC, 0xCC, 0xCC) : QColor(0xF4, 0xF4, 0xF4));
    p.restore();
}

// Draws with y as the text's baseline, so callers add the font's height below the picture.
void label(QPainter& p, int x, int y, const QString& text) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(x, y, text);
}

// The cover with its two captions, as the game writes them (same colour rule).
QImage coverWithCaption(const QImage& cover, const QString& level) {
    // Samples an 8 by 8 grid, at offsets 4 to 60 by steps of 8, in a 64-pixel square centred on
    // the cover; the clamps keep samples inside a smaller cover. Each channel's mean, less 30 and
    // clamped to 0..255, is the ink: a mean red of 200 gives 170.
    long sum[3] = {0, 0, 0};
    const int x0 = int(cover.width() / 2.0 - 32), y0 = int(cover.height() / 2.0 - 32);
    for (int i = 4; i <= 60; i += 8)
        for (int j = 4; j <= 60; j += 8) {
            const QColor c = cover.pixelColor(std::clamp(x0 + i, 0, cover.width() - 1), std::clamp(y0 + j, 0, cover.height() - 1));
            sum[0] += c.red(); sum[1] += c.green(); sum[2] += c.blue();
        }
    const QColor ink(std::clamp(int(sum[0] / 64.0 - 30), 0, 255), std::clamp(int(sum[1] / 64.0 - 30), 0, 255),
                     std::clamp(int(sum[2] / 64.0 - 30), 0, 255));
    // The captions are laid out on a 495 by 180 layer, three times 165 by 60, and scaled to the
    // cover.
    QImage layer(495, 180, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setPen(ink);
        QFont f1(QStringLiteral("DejaVu Sans"));
        f1.setPixelSize(48);
        f1.setBold(true);
        p.setFont(f1);
        // Each caption is centred across the 495-pixel layer, with baselines at 90 and 129.
        p.drawText(QPointF(int((495 - QFontMetricsF(f1).horizontalAdvance("Brixolan")) / 2), 90), "Brixolan");
        QFont f2(QStringLiteral("DejaVu Sans"));
        f2.setPixelSize(30);
        p.setFont(f2);
        p.drawText(QPointF(int((495 - int(QFontMetricsF(f2).horizontalAdvance(level))) / 2), 129), level);
    }
    QImage out = cover.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    // N is the cover's scale from its width: a 330-wide cover gives N = 2 and a 330 by 120 caption
    // band; a cover under 165 wide gives N = 0 and no caption.
    const int N = cover.width() / 165;
    p.drawImage(QRect(0, 0, 165 * N, 60 * N),
                layer.scaled(165 * N, 60 * N, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return out;
}

QImage mockBoard(const QDir& dir, const QString& skin, int scale, int style) {
    const QString letters = QStringLiteral("ABCDEFGHIJKL");
    QImage board = load(dir, QStringLiteral("Fond") + skin, scale).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&board);
    // From here every position is in 1x points; put() centres each picture on (cx, cy), its half
    // size rounded down to whole points.
    p.scale(scale, scale);
    auto put = [&](const QString& name, double cx, double cy) {
        const QImage img = load(dir, name, scale);
        const double w = img.width() / double(scale), h = img.height() / double(scale);
        p.drawImage(QRectF(cx - int(w / 2), cy - int(h / 2), w, h), img);
    };
    // Style as in the game: 0 colours, 1 letters, 2 symbols (both over the plain pawn), 3 toons.
    auto pawnAt = [&](int colour, double cx, double cy) {
        // Colour 0 to 11 picks letter A to L of the pictures' names.
        const QChar letter = letters[colour];
        if (style == 1 || style == 2) {
            put(QStringLiteral("PionCoul_") + letter, cx, cy);
            put((style == 1 ? QStringLiteral("PionLettr_") : QStringLiteral("PionSymb_")) + letter, cx, cy);
        } else {
            put((style == 3 ? QStringLiteral("PionToons_") : QStringLiteral("PionCoul_")) + letter, cx, cy);
        }
    };
    put(QStringLiteral("DropZone6"), 115, 435 - 24 * 3);
    // Sixteen rows 24 points apart, rising from y 435, each with six pawn holes and three pairs of
    // peg holes.
    for (int r = 0; r < 16; ++r) {
        for (int c = 1; c <= 3; ++c) {
            put(QStringLiteral("TrouFiche"), 10 * c + 5, 435 - 24 * r - 5);
            put(QStringLiteral("TrouFiche"), 10 * c + 5, 435 - 24 * r + 5);
        }
        for (int h = 0; h < 6; ++h) put(QStringLiteral("TrouPion"), 22 * h + 60, 435 - 24 * r);
    }
    // One more row of six pawn holes, at y 30.
    for (int h = 0; h < 6; ++h) put(QStringLiteral("TrouPion"), 22 * h + 60, 30);
    const int rows[3][6] = {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}, {3, 0, 11, 9, 2, 6}};
    // For each row, 1 draws FicheN, 0 draws FicheB and -1 nothing. Peg h goes to column h / 2,
    // above or below by its parity: h = 3 lands at x 25, 5 points below the row.
    const int pegs[3][6] = {{1, 0, 0, -1, -1, -1}, {1, 1, 0, 0, -1, -1}, {1, 1, 1, 0, -1, -1}};
    for (int r = 0; r < 3; ++r)
        for (int h = 0; h < 6; ++h) {
            pawnAt(rows[r][h], 22 * h + 60, 435 - 24 * r);
            if (pegs[r][h] >= 0)
                put(pegs[r][h] ? QStringLiteral("FicheN") : QStringLiteral("FicheB"), 10 * (h / 2) + 15,
                    435 - 24 * r + (h % 2 ? 5 : -5));
        }
    put(QStringLiteral("CheckMark"), 60 + 22 * 1, 435 - 24 * 3);
    // Twelve pawns in two columns, at x 214 and 245, 33 points apart, odd ones 8 points lower:
    // pawn 5 sits at (245, 272).
    for (int i = 0; i < 12; ++i) pawnAt(i, i % 2 ? 245 : 214, 330 - 33 * (i / 2) + (i % 2) * 8);
    put(QStringLiteral("BoutonEff"), 232, 390);
    put(QStringLiteral("BoutonOkOn"), 232, 426);
    put(QStringLiteral("ImgTriche"), 20, 30);
    p.end();
    const QImage cover = coverWithCaption(load(dir, QStringLiteral("Capot") + skin, scale),
                                          QStringLiteral("Normal - Mode facile"));
    // A fresh painter without the scale, so the cover's offset is given in pixels: 32 points times
    // the scale.
    QPainter q(&board);
    q.drawImage(QPointF((114 - 82) * scale, 0), cover);
    return board;
}

// Lays out the pictures, the overlay grids and the boards on one tall image, crops it to the
// height used, and appends a strip of the six captioned covers.
int contactSheet(const QString& assetDir, const QString& sheetPath) {
    const QDir dir(assetDir);
    const std::vector<gen::PictureSpec> specs = gen::allPictures();
    const QString skins[6] = {"Gris", "Bleu", "Jaune", "Vert", "Rouge", "Violet"};

    // Room for six 1x boards 276 pixels apart, plus a 10-pixel margin.
    const int W = 6 * 276 + 10;
    QImage sheet(W, 4400, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xE6, 0xE6, 0xE6));
    QPainter p(&sheet);
    int y = 10;
    // Small pictures at 1x then at 3x; large ones at 1x only in this part.
    for (int scale : {1, 3}) {
        int x = 10, rowH = 0;
        for (const gen::PictureSpec& s : specs) {
            if (s.width > 160) continue; // backdrops and covers: shown on the boards below
            const QImage img = load(dir, s.name, scale);
            // Wraps to a new row when the next picture and a 10-pixel margin would pass the
            // sheet's width.
            if (x + img.width() + 10 > W) {
                x = 10;
                y += rowH + 18;
                rowH = 0;
            }
            checker(p, QRect(x, y, img.width(), img.height()));
            p.drawImage(x, y, img);
            if (scale == 3) label(p, x, y + img.height() + 11, s.name);
            // The step is at least 30 pixels at 1x and 90 at 3x, so the 3x labels do not overlap.
            x += std::max(img.width(), scale == 3 ? 90 : 30) + 8;
            rowH = std::max(rowH, img.height());
        }
        y += rowH + 24;
    }
    // Letter and symbol overlays on every pawn colour, at 2x.
    const QString letters = QStringLiteral("ABCDEFGHIJKL");
    // The letter grid is drawn at x 10; the translation moves the symbol grid 630 pixels to its
    // right, and the second translation undoes the first. Rows are background colours, columns
    // overlays, in 50-pixel cells.
    for (const QString fam : {QStringLiteral("PionLettr_"), QStringLiteral("PionSymb_")}) {
        for (int bg = 0; bg < 12; ++bg) {
            for (int i = 0; i < 12; ++i) {
                const int x = 10 + i * 50, yy = y + bg * 50;
                p.drawImage(x, yy, load(dir, QStringLiteral("PionCoul_") + letters[bg], 2));
                p.drawImage(x, yy, load(dir, fam + letters[i], 2));
            }
        }
        p.translate(fam == QStringLiteral("PionLettr_") ? 630 : -630, 0);
    }
    y += 12 * 50 + 10;
    // Each skin: a board at 1x with its cover.
    for (int s = 0; s < 6; ++s) {
        // The style is the skin's index modulo 4, so the last two skins show colours and letters
        // again.
        const QImage b = mockBoard(dir, skins[s], 1, s % 4);
        p.drawImage(10 + s * 276, y, b);
    }
    // The layout steps 456 pixels for each row of 1x boards, and three times that below the 3x
    // boards.
    y += 456 + 10;
    // Two boards at 3x (backdrop, pieces, cover), and the six covers at 3x.
    p.drawImage(10, y, mockBoard(dir, skins[2], 3, 0));
    p.drawImage(10 + 808, y, mockBoard(dir, skins[5], 3, 1));
    y += 456 * 3 + 10;
    p.end();
    // Drops the unused part of the fixed 4400-pixel height.
    const QImage cropped = sheet.copy(0, 0, W, y);
    // Six covers in a 3 by 2 grid of 505 by 190 cells.
    QImage covers(3 * 505 + 10, 2 * 190 + 10, QImage::Format_ARGB32_Premultiplied);
    covers.fill(QColor(0xE6, 0xE6, 0xE6));
    QPainter c(&covers);
    for (int s = 0; s < 6; ++s)
        c.drawImage(10 + (s % 3) * 505, 10 + (s / 3) * 190,
                    coverWithCaption(load(dir, QStringLiteral("Capot") + skins[s], 3), QStringLiteral("Débutant")));
    c.end();
    // The strip goes under the cropped sheet, the width being the wider of the two.
    QImage full(std::max(cropped.width(), covers.width()), cropped.height() + covers.height(),
                QImage::Format_ARGB32_Premultiplied);
    full.fill(QColor(0xE6, 0xE6, 0xE6));
    QPainter f(&full);
    f.drawImage(0, 0, cropped);
    f.drawImage(0, cropped.height(), covers);
    f.end();
    if (!full.save(sheetPath, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sheetPath));
        return 1;
    }
    std::printf("%s\n", qPrintable(sheetPath));
    return 0;
}

// The icon theme's small sizes, each drawn at its size: <dir>/<size>.png.
int icons(const QString& dir) {
    // Stops at the first file that cannot be saved; any size already written stays.
    QDir().mkpath(dir);
    for (int px : {32, 48, 64}) {
        const QString file = QDir(dir).filePath(QStringLiteral("%1.png").arg(px));
        if (!gen::renderAppIcon(px).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

// Every letter is drawn in DejaVu Sans. Where fontconfig has it not, Qt would
// draw another face and the pictures would differ from one machine to the
// next: stop and say what to install.
bool drawingFontInstalled() {
    const QString wanted = QStringLiteral("DejaVu Sans");
    // QFontInfo gives the family actually matched; any other name means fontconfig substituted a
    // face.
    const QString given = QFontInfo(QFont(wanted)).family();
    if (given == wanted) return true;
    std::fprintf(
        stderr,
        "brixolan_assetgen: the pictures are drawn with the font \"%s\", which is not installed "
        "(fontconfig gives \"%s\" in its place).\n"
        "Install the Debian package fonts-dejavu-core (bash scripts/setup.sh installs it), then build "
        "again.\n",
        qPrintable(wanted), qPrintable(given));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Set before the application object exists, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application object, it is destroyed after it.
    const gen::LentRuntimeFolder runtimeFolder;
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The argument list includes the program's name: four entries for the sheet, three for the
    // icons, two for a plain run.
    const bool sheet = args.size() == 4 && args.at(1) == QStringLiteral("--contact-sheet");
    const bool iconsOnly = args.size() == 3 && args.at(1) == QStringLiteral("--icons");
    // Any other count is a usage error, with exit code 2.
    if (!sheet && !iconsOnly && args.size() != 2) {
        std::fprintf(stderr, "usage: brixolan_assetgen <output dir>\n"
                             "       brixolan_assetgen --contact-sheet <asset dir> <sheet.png>\n"
                             "       brixolan_assetgen --icons <output dir>\n");
        return 2;
    }
    // The font check comes before any of the three modes draws.
    if (!drawingFontInstalled()) return 1;
    if (sheet) return contactSheet(args.at(2), args.at(3));
    if (iconsOnly) return icons(args.at(2));
    return generate(args.at(1));
}
