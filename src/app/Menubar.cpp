/*
 * Builds the game's one menu bar on first request, then serves every menu item by its object name,
 * plus an "index" property for the members of an option array. Each item's trigger goes to
 * MenuItemChosen, which looks the name up among the handlers that _ApplicationAddMenuHandlers
 * registered and passes the index, or -1 when there is none. Each time a menu is about to show,
 * Event_MenuBarSelected enables or greys every entry of kMenuItemsFollowingDrapMenu from
 * Fncts::DrapMenu and OpEnCours. The command handlers then check that state again through
 * MenuItemEnabled before acting. Quit bypasses this table and goes straight to RequestQuit, and
 * the paste item is given no trigger here.
 */
#include "app/Menubar.h"

#include "app/App.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"
#include "util/Localisation.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

namespace brixolan {

namespace {

namespace L = Localisation;

// The kinds of item the bar holds; Qt's menu roles only matter on macOS.
enum class Kind { Plain, Application, Preferences, Quit };

// Every other kind gets NoRole, so on macOS only the application, preferences and quit items are
// moved into the application menu.
QAction::MenuRole roleOf(Kind kind) {
    switch (kind) {
    case Kind::Application: return QAction::ApplicationSpecificRole;
    case Kind::Preferences: return QAction::PreferencesRole;
    case Kind::Quit: return QAction::QuitRole;
    case Kind::Plain: break;
    }
    return QAction::NoRole;
}

// The flag is kept as a dynamic property on the action.
void markAuto(QAction* action, bool autoEnabled) { action->setProperty("autoEnabled", autoEnabled); }

// A menu whose menu action carries its name, so it is found like an item.
QMenu* namedMenu(QWidget* parent, const char* name, const QString& caption, bool autoEnabled) {
    // The menu and its menu action both get the name. FindMenuItem searches actions, so a submenu
    // is found, and enabled or greyed, through its menu action like any item.
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    // NoRole keeps a menu's own action where it was placed.
    menu->menuAction()->setMenuRole(QAction::NoRole);
    markAuto(menu->menuAction(), autoEnabled);
    return menu;
}

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    // Top-level menus are marked auto-enabled; submenus are not (see addSubmenu).
    QMenu* menu = namedMenu(bar, name, caption, true);
    bar->addMenu(menu);
    return menu;
}

QMenu* addSubmenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = namedMenu(parent, name, caption, false);
    parent->addMenu(menu);
    return menu;
}

// A command or array member. Option items carry check marks.
QAction* addItem(QMenu* parent, const char* name, const QString& caption, const char* shortcut,
                 Kind kind, bool autoEnabled, qint64 index = -1, bool checkable = false) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    markAuto(action, autoEnabled);
    // Array members alone carry an "index" property, and FindMenuItem matches index -1 only to
    // actions without one.
    if (index >= 0) action->setProperty("index", index);
    action->setMenuRole(roleOf(kind));
    action->setCheckable(checkable);
    // The shortcut text is parsed in Qt's portable key form, such as "Ctrl+Shift+N".
    if (shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    parent->addAction(action);
    return action;
}

QAction* addSeparator(QMenu* parent, const char* name, Kind kind = Kind::Plain) {
    auto* action = new QAction(parent);
    // A separator line; a text on it would be drawn as a section title.
    action->setSeparator(true);
    action->setObjectName(QLatin1String(name));
    // Only the separator before the update item in the Help menu takes a role other than Plain.
    action->setMenuRole(roleOf(kind));
    markAuto(action, true);
    parent->addAction(action);
    return action;
}

void buildFile(QMenuBar* bar) {
    QMenu* m = addMenu(bar, "FichMenu", L::Menu_Fichier());
    // The game's commands are not auto-enabled: their state follows DrapMenu through
    // kMenuItemsFollowingDrapMenu.
    addItem(m, "FichierNouvellePartie", L::Menu_FichierNouvellePartie(), "Ctrl+N", Kind::Plain, false);
    addItem(m, "FichierNouvPartEssai", L::Menu_FichierNouvPartEssai(), "Ctrl+Shift+N", Kind::Plain, false);
    addItem(m, "FichierNouvPartPpap", L::Menu_FichierNouvPartPap(), nullptr, Kind::Plain, false);
    addItem(m, "FichierOuvrirPartie", L::Menu_FichierChargerPartie(), "Ctrl+O", Kind::Plain, false);
    addSeparator(m, "UntitledSeparator6");
    addItem(m, "FichierEnregistrerPartie", L::Menu_FichierSauverPartie(), "Ctrl+S", Kind::Plain, false);
    addItem(m, "FichierCombPressPap", L::Menu_FichierCombPressPap(), nullptr, Kind::Plain, false);
    addSeparator(m, "UntitledSeparator5");
    // "E&xit" in French and English.
    QAction* quit = addItem(m, "FichierQuitter", L::Menu_FichierQuitter(), nullptr, Kind::Quit, true);
    // The desktop's quit key. Key schemes without one (offscreen, Windows-like)
    // get Ctrl+Q, the key the Linux desktops use.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty()) quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcuts(quitKeys);
}

void buildEdit(QMenuBar* bar) {
    QMenu* m = addMenu(bar, "EditMenu", L::Menu_Edit());
    addItem(m, "EditEffEss", L::Menu_EditEffEss(), "Ctrl+Backspace", Kind::Plain, false);
    addItem(m, "EditCopiEss", L::Menu_EditCopiEss(), "Ctrl+C", Kind::Plain, false);
    addSeparator(m, "UntitledSeparator0");
    // Paste is auto-enabled, absent from kMenuItemsFollowingDrapMenu and given no trigger
    // connection in Menubar1.
    addItem(m, "EditPaste", L::Menu_EditPasteTxt(), "Ctrl+V", Kind::Plain, true);
    addSeparator(m, "UntitledSeparator3");
    addItem(m, "ApplePrefs", L::Menu_Preferences(), "Ctrl+,", Kind::Preferences, false);
}

void buildOptions(QMenuBar* bar) {
    QMenu* m = addMenu(bar, "OptionsMenu", L::Menu_Options());
    // Every caption becomes an item with the same name, its position as index and a check mark.
    // The handler's indices must therefore follow the order of the captions.
    const auto array = [](QMenu* sub, const char* name, const QList<QString>& captions) {
        for (qsizetype i = 0; i < captions.size(); ++i)
            addItem(sub, name, captions[i], nullptr, Kind::Plain, false, i, true);
    };
    // OptionsPlateau 0 is the 4-hole board and 1 is the 6-hole board, as _OptionsPlateau_Action
    // expects.
    array(addSubmenu(m, "OptionPlateau", L::Menu_OptPlateau()), "OptionsPlateau",
          {L::Menu_OptPlat4trous(), L::Menu_OptPlat6trous()});
    // Four colour items, indices 0..3, for 6, 8, 10 and 12 colours.
    array(addSubmenu(m, "OptionNbCouleurs", L::Menu_OptNbPions()), "OptionsNbC",
          {L::Menu_OptionsNbC6(), L::Menu_OptionsNbC8(), L::Menu_OptionsNbC10(), L::Menu_OptionsNbC12()});
    array(addSubmenu(m, "OptionNiveau", L::Menu_OptNiveau()), "OptionsNiveau",
          {L::Menu_OptNivDebutant(), L::Menu_OptNivNormal(), L::Menu_OptNivExpert()});
    addItem(m, "OptionsFacile", L::Menu_OptFacile(), nullptr, Kind::Plain, false, -1, true);
    addSeparator(m, "UntitledSeparator1");
    addItem(m, "OptionsSfx", L::Menu_OptSfx(), "Ctrl+M", Kind::Plain, false, -1, true);
    // Six skins, indices 0..5.
    array(addSubmenu(m, "OptionSkin", L::Menu_OptSkin()), "OptionsSkin",
          {L::Menu_OptSknGris(), L::Menu_OptSknBleu(), L::Menu_OptSknJaune(), L::Menu_OptSknVert(),
           L::Menu_OptSknRouge(), L::Menu_OptSknViolet()});
    array(addSubmenu(m, "OptionPawn", L::Menu_OptPawn()), "OptionsPawn",
          {L::Menu_OptPwnCoul(), L::Menu_OptPwnLettr(), L::Menu_OptPwnSymb(), L::Menu_OptPwnToons()});
    addSeparator(m, "UntitledSeparator2");
    // Checkable: its mark shows whether the control window is open.
    addItem(m, "OptionsControle", L::Menu_OptControle(), "Ctrl+J", Kind::Plain, false, -1, true);
    addItem(m, "OptionsVoirComb", L::Menu_OptVoirComb(), "Ctrl+U", Kind::Plain, false);
}

void buildHelp(QMenuBar* bar) {
    QMenu* m = addMenu(bar, "AideMenu", L::Menu_Aide());
    addItem(m, "AideAide", L::Menu_AideAide(), "Ctrl+?", Kind::Plain, false);
    addSeparator(m, "UntitledSeparator7");
    addItem(m, "AppleApropos", L::Menu_AppleApropos(), nullptr, Kind::Application, false);
    addSeparator(m, "UntitledSeparator", Kind::Application);
    addItem(m, "AppleVMaJ", L::Menu_AppleVMaJ(), nullptr, Kind::Application, false);
}

// Goes through App::Menubar1, which builds the bar on the first call; answers null without an
// application object.
QAction* appItem(const char* name, qint64 index = -1) {
    App* app = App::current();
    return app ? FindMenuItem(app->Menubar1(), QLatin1String(name), index) : nullptr;
}

} // namespace

// Exactly 40 entries: every game command, submenu and option member. The four top-level menus, the
// separators, Paste and Quit are left out and stay enabled. An index of -1 matches a plain item or
// a submenu's menu action, neither of which carries an index.
const MenuItemRef kMenuItemsFollowingDrapMenu[40] = {
    {"FichierNouvellePartie", -1}, {"FichierNouvPartEssai", -1}, {"FichierNouvPartPpap", -1},
    {"FichierOuvrirPartie", -1}, {"FichierEnregistrerPartie", -1}, {"FichierCombPressPap", -1},
    {"EditEffEss", -1}, {"EditCopiEss", -1}, {"ApplePrefs", -1},
    {"OptionPlateau", -1}, {"OptionsPlateau", 0}, {"OptionsPlateau", 1},
    {"OptionNbCouleurs", -1}, {"OptionsNbC", 0}, {"OptionsNbC", 1}, {"OptionsNbC", 2}, {"OptionsNbC", 3},
    {"OptionNiveau", -1}, {"OptionsNiveau", 0}, {"OptionsNiveau", 1}, {"OptionsNiveau", 2},
    {"OptionsFacile", -1}, {"OptionsSfx", -1},
    {"OptionSkin", -1}, {"OptionsSkin", 0}, {"OptionsSkin", 1}, {"OptionsSkin", 2}, {"OptionsSkin", 3},
    {"OptionsSkin", 4}, {"OptionsSkin", 5},
    {"OptionPawn", -1}, {"OptionsPawn", 0}, {"OptionsPawn", 1}, {"OptionsPawn", 2}, {"OptionsPawn", 3},
    {"OptionsControle", -1}, {"OptionsVoirComb", -1},
    {"AideAide", -1}, {"AppleApropos", -1}, {"AppleVMaJ", -1},
};

QMenuBar* App::Menubar1() {
    // Built once; later calls answer the same bar.
    if (m_menubar) return m_menubar;
    auto* bar = new QMenuBar(nullptr);
    bar->setObjectName(QStringLiteral("Menubar1"));
    buildFile(bar);
    buildEdit(bar);
    buildOptions(bar);
    buildHelp(bar);
    m_menubar = bar;

    // Qt has no "menu bar selected" event: enable the items whenever a menu
    // is about to show; the application's event filter does the same before
    // a shortcut is matched.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &App::Event_MenuBarSelected);
    // Separators and the menus' own actions trigger no command.
    for (QAction* action : bar->findChildren<QAction*>()) {
        if (action->isSeparator() || action->menu()) continue;
        if (action->objectName() == QLatin1String("FichierQuitter")) {
            // Quit is wired straight to RequestQuit and never passes through the handler table or
            // its enabled check.
            connect(action, &QAction::triggered, this, &App::RequestQuit);
        } else if (action->objectName() != QLatin1String("EditPaste")) {
            connect(action, &QAction::triggered, this, [this, action] {
                // Qt flips a checkable item before it reports the trigger; the
                // handler alone decides about check marks.
                if (action->isCheckable()) action->setChecked(!action->isChecked());
                // The answer of MenuItemChosen is ignored here; an item without a registered
                // handler does nothing.
                MenuItemChosen(action);
            });
        }
    }
    // The application filters its own events, and its filter enables the items before a shortcut
    // is matched.
    installEventFilter(this);
    return bar;
}

QMenuBar* Menubar1() {
    App* app = App::current();
    return app ? app->Menubar1() : nullptr;
}

QAction* FindMenuItem(QMenuBar* bar, const QString& name, qint64 index) {
    if (!bar) return nullptr;
    // The search is recursive, so it reaches items in submenus and also the menu actions that
    // share a submenu's name.
    const auto actions = bar->findChildren<QAction*>(name);
    for (QAction* action : actions) {
        const QVariant own = action->property("index");
        // The first match wins. For example, ("OptionsSkin", 2) finds the third skin item, and
        // ("OptionSkin", -1) finds the skin submenu's own action.
        if (index < 0 ? !own.isValid() : (own.isValid() && own.toLongLong() == index)) return action;
    }
    return nullptr;
}

QMenu* FindMenu(QMenuBar* bar, const QString& name) {
    // A recursive search by object name, which namedMenu gives each menu.
    return bar ? bar->findChild<QMenu*>(name) : nullptr;
}

bool MenuItemEnabled(QAction* item) {
    // A piece carried on the board counts as busy, whatever the item last showed.
    const App* app = App::current();
    // A null item counts as disabled, so a handler whose item cannot be found does nothing.
    return item && item->isEnabled() && !(app && app->OpEnCours);
}

void App::Event_MenuBarSelected() {
    QMenuBar* bar = Menubar1();
    // No command while a piece is carried on the board: its release would
    // write a cell or a cover position the command has changed meanwhile.
    // The key then reaches the main window, which beeps.
    const bool on = Fncts::DrapMenu && !OpEnCours;
    // Names not found in the bar are skipped without a word.
    for (const MenuItemRef& ref : kMenuItemsFollowingDrapMenu)
        if (QAction* item = FindMenuItem(bar, QLatin1String(ref.name), ref.index)) item->setEnabled(on);
}

void App::AddMenuHandler(const QString& itemName, MenuHandler handler) {
    m_menuHandlers.insert(itemName, std::move(handler));
}

bool App::HasMenuHandler(const QString& itemName) const { return m_menuHandlers.contains(itemName); }

bool App::MenuItemChosen(QAction* item) {
    if (!item) return false;
    // Members of an array share one name and so one handler; they are told apart by the index
    // passed on below.
    const auto it = m_menuHandlers.constFind(item->objectName());
    if (it == m_menuHandlers.constEnd()) return false;
    const QVariant index = item->property("index");
    // Items without an index get -1. For example, the third colour item calls
    // _OptionsNbC_Action(2), which sets 10 colours.
    return (*it)(index.isValid() ? index.toLongLong() : -1);
}

void App::_ApplicationAddMenuHandlers() {
    // Wraps a handler that takes no argument into the table's form taking an index, which it
    // ignores.
    const auto plain = [this](const char* name, bool (App::*handler)()) {
        AddMenuHandler(QLatin1String(name), [this, handler](qint64) { return (this->*handler)(); });
    };
    const auto indexed = [this](const char* name, bool (App::*handler)(qint64)) {
        AddMenuHandler(QLatin1String(name), [this, handler](qint64 i) { return (this->*handler)(i); });
    };
    // Paste and Quit get no handler here, so MenuItemChosen would answer false for them.
    plain("AideAide", &App::_AideAide_Action);
    plain("AppleApropos", &App::_AppleApropos_Action);
    plain("ApplePrefs", &App::_ApplePrefs_Action);
    plain("AppleVMaJ", &App::_AppleVMaJ_Action);
    plain("EditCopiEss", &App::_EditCopiEss_Action);
    plain("EditEffEss", &App::_EditEffEss_Action);
    plain("FichierEnregistrerPartie", &App::_FichierEnregistrerPartie_Action);
    plain("FichierNouvellePartie", &App::_FichierNouvellePartie_Action);
    plain("FichierNouvPartEssai", &App::_FichierNouvPartEssai_Action);
    plain("FichierOuvrirPartie", &App::_FichierOuvrirPartie_Action);
    plain("OptionsControle", &App::_OptionsControle_Action);
    indexed("OptionsNbC", &App::_OptionsNbC_Action);
    indexed("OptionsNiveau", &App::_OptionsNiveau_Action);
    indexed("OptionsPawn", &App::_OptionsPawn_Action);
    indexed("OptionsPlateau", &App::_OptionsPlateau_Action);
    plain("OptionsSfx", &App::_OptionsSfx_Action);
    indexed("OptionsSkin", &App::_OptionsSkin_Action);
    plain("OptionsVoirComb", &App::_OptionsVoirComb_Action);
    plain("FichierNouvPartPpap", &App::_FichierNouvPartPpap_Action);
    plain("FichierCombPressPap", &App::_FichierCombPressPap_Action);
    plain("OptionsFacile", &App::_OptionsFacile_Action);
}

// ---- the application-level accessors ----
QAction* FichierNouvellePartie() { return appItem("FichierNouvellePartie"); }
// Each accessor searches the bar on every call and answers null when there is no application
// object or no such item.
QAction* FichierNouvPartEssai() { return appItem("FichierNouvPartEssai"); }
QAction* FichierNouvPartPpap() { return appItem("FichierNouvPartPpap"); }
QAction* FichierOuvrirPartie() { return appItem("FichierOuvrirPartie"); }
QAction* FichierEnregistrerPartie() { return appItem("FichierEnregistrerPartie"); }
QAction* FichierCombPressPap() { return appItem("FichierCombPressPap"); }
QAction* EditEffEss() { return appItem("EditEffEss"); }
QAction* EditCopiEss() { return appItem("EditCopiEss"); }
QAction* ApplePrefs() { return appItem("ApplePrefs"); }
QAction* OptionPlateau() { return appItem("OptionPlateau"); }
// The index is matched against the item's "index" property: 0 for 4 holes, 1 for 6, and null for
// any other.
QAction* OptionsPlateau(qint64 index) { return appItem("OptionsPlateau", index); }
QAction* OptionNbCouleurs() { return appItem("OptionNbCouleurs"); }
QAction* OptionsNbC(qint64 index) { return appItem("OptionsNbC", index); }
QAction* OptionNiveau() { return appItem("OptionNiveau"); }
QAction* OptionsNiveau(qint64 index) { return appItem("OptionsNiveau", index); }
QAction* OptionsFacile() { return appItem("OptionsFacile"); }
QAction* OptionsSfx() { return appItem("OptionsSfx"); }
QAction* OptionSkin() { return appItem("OptionSkin"); }
QAction* OptionsSkin(qint64 index) { return appItem("OptionsSkin", index); }
QAction* OptionPawn() { return appItem("OptionPawn"); }
QAction* OptionsPawn(qint64 index) { return appItem("OptionsPawn", index); }
QAction* OptionsControle() { return appItem("OptionsControle"); }
QAction* OptionsVoirComb() { return appItem("OptionsVoirComb"); }
QAction* AideAide() { return appItem("AideAide"); }
QAction* AppleApropos() { return appItem("AppleApropos"); }
QAction* AppleVMaJ() { return appItem("AppleVMaJ"); }

} // namespace brixolan
