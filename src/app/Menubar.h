#pragma once

// The menu bar and the items it holds, reached by name.
//
// Every item is a QAction whose objectName is the item's name; the members
// of an item array share their name and carry their index in the dynamic
// property "index" (qint64). A menu or submenu is a QMenu of that name whose
// menuAction() carries the same name, so it is found like any other item.
// The accessors below look the item up in the application's menu bar at
// every call and keep no reference; nullptr for a name or index the bar
// does not hold.

#include <QString>
#include <QtGlobal>

class QAction;
class QMenu;
class QMenuBar;

namespace brixolan {

// The single menu bar of the program (App::Menubar1()).
QMenuBar* Menubar1();

// Lookup by name (and index for an item array) in a given bar; the main
// window's accessors use its own bar, the functions below the application's.
QAction* FindMenuItem(QMenuBar* bar, const QString& name, qint64 index = -1);
// The menu or submenu of that name.
QMenu* FindMenu(QMenuBar* bar, const QString& name);

// Names of the 40 items whose enabled state follows Fncts::DrapMenu, in the
// order they are enabled (arrays as name + index).
struct MenuItemRef {
    const char* name;
    qint64 index; // -1 for a single item
};
extern const MenuItemRef kMenuItemsFollowingDrapMenu[40];

// ---- the 26 application-level accessors ----
QAction* FichierNouvellePartie();
QAction* FichierNouvPartEssai();
QAction* FichierNouvPartPpap();
QAction* FichierOuvrirPartie();
QAction* FichierEnregistrerPartie();
QAction* FichierCombPressPap();
QAction* EditEffEss();
QAction* EditCopiEss();
QAction* ApplePrefs();
QAction* OptionPlateau();
QAction* OptionsPlateau(qint64 index);
QAction* OptionNbCouleurs();
QAction* OptionsNbC(qint64 index);
QAction* OptionNiveau();
QAction* OptionsNiveau(qint64 index);
QAction* OptionsFacile();
QAction* OptionsSfx();
QAction* OptionSkin();
QAction* OptionsSkin(qint64 index);
QAction* OptionPawn();
QAction* OptionsPawn(qint64 index);
QAction* OptionsControle();
QAction* OptionsVoirComb();
QAction* AideAide();
QAction* AppleApropos();
QAction* AppleVMaJ();

// The enabled guard every command handler starts with: true when the item
// exists and is enabled.
bool MenuItemEnabled(QAction* item);

} // namespace brixolan
