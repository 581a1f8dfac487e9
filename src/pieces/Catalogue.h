#pragma once

// The catalogue of the program's fixed pictures, read from the resource
// folder (util/ProgramData.h) that it shares with the sounds (audio/Sounds.h).
// Each picture has one accessor named exactly like it, and its files are
// loaded on first use.
//
//   Pictures::PionCoul_A() ... Pictures::MultiCoul()   (78 pictures)
//
// A picture whose files are missing or unreadable comes back empty (0 x 0,
// draws nothing, is never hit) and is tried again at the next call; once
// loaded it stays cached and every call returns the same object. Loading a
// picture reads the 1x file's header and looks that the other two are there;
// each resolution is decoded the first time it is drawn or asked for (a 2x or
// 3x file that cannot be decoded then draws transparent).
//
// Sizes of the delivered pictures, in points (1x pixels; the @2x and @3x
// files are exactly double and triple):
//   PionCoul_*, PionLettr_*, PionSymb_*, PionToons_*, TrouPion   22 x 22
//   FicheN, FicheB, TrouFiche                                     8 x 8
//   FondGris ... FondViolet                                       266 x 456 (opaque)
//   CapotGris ... CapotViolet                                     165 x 60 (opaque)
//   DropZone4 100 x 24, DropZone6 144 x 24
//   DropZoneCheck 170 x 56 (transparent), CheckMark 12 x 12: a mark laid with
//     its top-left at (24 + 22 x hole, 22) of the layer sits centred on its hole
//   BoutonOk, BoutonOkOn, BoutonEff, BoutonEffOn                  44 x 30
//   ImgTriche 22 x 22, ImgCombV 24 x 24, MultiCoul 16 x 16
//   IconApp_128 128 x 128, Zuno_Logo_Lm / Zuno_Logo_Dm            148 x 22

#include "util/Picture.h"

#include <QString>
#include <QStringList>

// The X-list of every picture name, in catalogue order. X(Name) per entry.
#define BRIXOLAN_PICTURE_NAMES(X)                                                                  \
    X(PionCoul_A) X(PionCoul_B) X(PionCoul_C) X(PionCoul_D) X(PionCoul_E) X(PionCoul_F)            \
    X(PionCoul_G) X(PionCoul_H) X(PionCoul_I) X(PionCoul_J) X(PionCoul_K) X(PionCoul_L)            \
    X(PionLettr_A) X(PionLettr_B) X(PionLettr_C) X(PionLettr_D) X(PionLettr_E) X(PionLettr_F)      \
    X(PionLettr_G) X(PionLettr_H) X(PionLettr_I) X(PionLettr_J) X(PionLettr_K) X(PionLettr_L)      \
    X(PionSymb_A) X(PionSymb_B) X(PionSymb_C) X(PionSymb_D) X(PionSymb_E) X(PionSymb_F)            \
    X(PionSymb_G) X(PionSymb_H) X(PionSymb_I) X(PionSymb_J) X(PionSymb_K) X(PionSymb_L)            \
    X(PionToons_A) X(PionToons_B) X(PionToons_C) X(PionToons_D) X(PionToons_E) X(PionToons_F)      \
    X(PionToons_G) X(PionToons_H) X(PionToons_I) X(PionToons_J) X(PionToons_K) X(PionToons_L)      \
    X(FicheN) X(FicheB) X(TrouPion) X(TrouFiche)                                                   \
    X(FondGris) X(FondBleu) X(FondJaune) X(FondVert) X(FondRouge) X(FondViolet)                    \
    X(CapotGris) X(CapotBleu) X(CapotJaune) X(CapotVert) X(CapotRouge) X(CapotViolet)              \
    X(DropZone4) X(DropZone6) X(DropZoneCheck) X(CheckMark)                                        \
    X(BoutonOk) X(BoutonOkOn) X(BoutonEff) X(BoutonEffOn)                                         \
    X(ImgTriche) X(ImgCombV) X(IconApp_128) X(Zuno_Logo_Lm) X(Zuno_Logo_Dm) X(MultiCoul)

namespace brixolan {

namespace Pictures {
#define BRIXOLAN_DECLARE_PICTURE(Name) const Picture& Name();
BRIXOLAN_PICTURE_NAMES(BRIXOLAN_DECLARE_PICTURE)
#undef BRIXOLAN_DECLARE_PICTURE

// Every picture name, in catalogue order.
QStringList names();
// The picture of that name through its accessor; empty for an unknown name.
const Picture& byName(const QString& name);
// The twelve-colour families by colour index 0..11 (empty outside).
const Picture& PionCoul(int colour);
const Picture& PionLettr(int colour);
const Picture& PionSymb(int colour);
const Picture& PionToons(int colour);
} // namespace Pictures

namespace Catalogue {
// Tests empty every cache slot, pictures and sounds alike (the folder they
// are read from is ProgramData's).
void clearCachesForTests();
// Opens "<stem>.png", "<stem>@2x.png", "<stem>@3x.png" as one picture; empty
// unless all three headers read. Representation i gets device pixel ratio
// i + 1; its pixels are decoded on first use.
Picture loadPictureFiles(const QString& dir, const QString& stem);
} // namespace Catalogue

} // namespace brixolan
