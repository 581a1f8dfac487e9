// The menu bar: its tree, lookups by name and index, handler binding,
// enabling from the board's idle flag and the Options check marks.

#include "TestMain.h"
#include "app/Menubar.h"
#include "mainwindow/WinMain.h"
#include "util/BoardIdle.h"
#include "util/Fncts.h"

#include <QMenu>
#include <QMenuBar>
#include <QSet>

using namespace brixolan;
using brixolan::test::FakePlatform;

namespace {

// "Name", or "Name[i]" for a member of an item array.
QString key(QAction* a) {
    // A member of an item array carries an "index" property and gets a key such as
    // "OptionsSkin[5]"; any other action is keyed by its object name alone, as in
    // "FichierQuitter".
    const QVariant index = a->property("index");
    return index.isValid() ? QStringLiteral("%1[%2]").arg(a->objectName()).arg(index.toLongLong()) : a->objectName();
}

// The key of each entry of a menu, in screen order, submenu members
// following their submenu.
QStringList entries(QMenu* menu) {
    // Depth-first: a submenu's own action comes first, then its members, so "OptionNiveau" is
    // followed by "OptionsNiveau[0]" to "OptionsNiveau[2]" before the walk goes on.
    QStringList out;
    for (QAction* a : menu->actions()) {
        out << key(a);
        if (a->menu()) out << entries(a->menu());
    }
    return out;
}

// Unlike entries(), this collects the actions themselves and includes each top-level menu action.
// It is the full list that the count and flag checks below work on.
QList<QAction*> allItems(QMenuBar* bar) {
    QList<QAction*> out;
    for (QAction* top : bar->actions()) {
        out << top;
        // A lambda cannot name itself, so recursion goes through a std::function captured by
        // reference. Each top-level action must carry a menu for walk() to start on.
        const std::function<void(QMenu*)> walk = [&](QMenu* m) {
            for (QAction* a : m->actions()) {
                out << a;
                if (a->menu()) walk(a->menu());
            }
        };
        walk(top->menu());
    }
    return out;
}

} // namespace

// Every test works on the one menu bar that App builds. It is fetched once into bar, and the tests
// compare identities against it, so any test that changes items must put back what later tests
// expect.
class TestMenubar : public QObject {
    Q_OBJECT
    QMenuBar* bar = nullptr;

private slots:
    // The handlers are bound once for the whole run; handlersBoundByName relies on this binding,
    // and the dispatch test rebinds them after swapping two.
    void initTestCase() {
        bar = App::get().Menubar1();
        App::get()._ApplicationAddMenuHandlers();
    }
    // Clears the recorded message boxes and the module state before each test, so
    // checkMarksFromSettings sees only the messages from its own call.
    void init() {
        FakePlatform::instance().reset();
        Fncts::resetModuleState();
    }

    void treeInScreenOrder() {
        QCOMPARE(App::get().Menubar1(), bar); // built once
        QStringList menus;
        for (QAction* a : bar->actions()) menus << a->objectName();
        QCOMPARE(menus, (QStringList{"FichMenu", "EditMenu", "OptionsMenu", "AideMenu"}));

        // Separators keep their own object names, so their numbers follow no order on screen; the
        // list must match name for name.
        QCOMPARE(entries(FindMenu(bar, "FichMenu")),
                 (QStringList{"FichierNouvellePartie", "FichierNouvPartEssai", "FichierNouvPartPpap",
                              "FichierOuvrirPartie", "UntitledSeparator6", "FichierEnregistrerPartie",
                              "FichierCombPressPap", "UntitledSeparator5", "FichierQuitter"}));
        QCOMPARE(entries(FindMenu(bar, "EditMenu")),
                 (QStringList{"EditEffEss", "EditCopiEss", "UntitledSeparator0", "EditPaste",
                              "UntitledSeparator3", "ApplePrefs"}));
        // Each submenu's action (OptionPlateau, OptionNbCouleurs…) is followed by the array
        // members it holds, which bear the plural array name.
        QCOMPARE(entries(FindMenu(bar, "OptionsMenu")),
                 (QStringList{"OptionPlateau", "OptionsPlateau[0]", "OptionsPlateau[1]", "OptionNbCouleurs",
                              "OptionsNbC[0]", "OptionsNbC[1]", "OptionsNbC[2]", "OptionsNbC[3]", "OptionNiveau",
                              "OptionsNiveau[0]", "OptionsNiveau[1]", "OptionsNiveau[2]", "OptionsFacile",
                              "UntitledSeparator1", "OptionsSfx", "OptionSkin", "OptionsSkin[0]", "OptionsSkin[1]",
                              "OptionsSkin[2]", "OptionsSkin[3]", "OptionsSkin[4]", "OptionsSkin[5]", "OptionPawn",
                              "OptionsPawn[0]", "OptionsPawn[1]", "OptionsPawn[2]", "OptionsPawn[3]",
                              "UntitledSeparator2", "OptionsControle", "OptionsVoirComb"}));
        QCOMPARE(entries(FindMenu(bar, "AideMenu")),
                 (QStringList{"AideAide", "UntitledSeparator7", "AppleApropos", "UntitledSeparator", "AppleVMaJ"}));
    }

    // The 40 entries that are not auto-enabled are exactly those the
    // enabling sets; nothing is checked or hidden when the bar is built.
    void autoEnabledSetMatchesEnabling() {
        QSet<QString> notAuto;
        const QList<QAction*> items = allItems(bar);
        // The four menus hold 9 + 6 + 30 + 5 = 50 entries, as listed in treeInScreenOrder; adding
        // the 4 top-level actions gives 54.
        QCOMPARE(items.size(), 54); // 4 menus + 50 entries
        int separators = 0;
        for (QAction* a : items) {
            QVERIFY2(a->isVisible(), qPrintable(key(a)));
            if (a->isSeparator()) ++separators;
            if (!a->property("autoEnabled").toBool()) notAuto.insert(key(a));
        }
        // Two separators in each of the four menus.
        QCOMPARE(separators, 8);
        QSet<QString> enabledByFlag;
        // A negative index marks a single item; array members are keyed in the same "Name[i]" form
        // as key(), so the two sets can be compared.
        for (const MenuItemRef& ref : kMenuItemsFollowingDrapMenu)
            enabledByFlag.insert(ref.index < 0 ? QString::fromLatin1(ref.name)
                                               : QStringLiteral("%1[%2]").arg(ref.name).arg(ref.index));
        QCOMPARE(enabledByFlag.size(), 40);
        // With 40 of 54 not auto-enabled, the other 14 carry autoEnabled, EditPaste and
        // FichierQuitter among them.
        QCOMPARE(notAuto, enabledByFlag);
    }

    void captionsShortcutsKinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<int>("role");
        // Index -1 selects a single item and any other value an array member. Captions are
        // compared exactly, the "&" mnemonic in "E&xit" included.
        const int plain = QAction::NoRole;
        QTest::newRow("new game") << "FichierNouvellePartie" << -1LL << "Nouvelle partie…" << "Ctrl+N" << plain;
        QTest::newRow("create code") << "FichierNouvPartEssai" << -1LL << "Créer combinaison" << "Ctrl+Shift+N" << plain;
        QTest::newRow("paste code") << "FichierNouvPartPpap" << -1LL << "Coller combinaison" << "" << plain;
        QTest::newRow("open") << "FichierOuvrirPartie" << -1LL << "Charger partie…" << "Ctrl+O" << plain;
        QTest::newRow("save") << "FichierEnregistrerPartie" << -1LL << "Enregistrer partie…" << "Ctrl+S" << plain;
        QTest::newRow("copy code") << "FichierCombPressPap" << -1LL << "Copier combinaison" << "" << plain;
        QTest::newRow("quit") << "FichierQuitter" << -1LL << "E&xit" << "Ctrl+Q" << int(QAction::QuitRole);
        QTest::newRow("erase") << "EditEffEss" << -1LL << "Effacer l'essai en cours" << "Ctrl+Backspace" << plain;
        QTest::newRow("copy row") << "EditCopiEss" << -1LL << "Copier l'essai précédent" << "Ctrl+C" << plain;
        QTest::newRow("paste") << "EditPaste" << -1LL << "Coller texte" << "Ctrl+V" << plain;
        QTest::newRow("prefs") << "ApplePrefs" << -1LL << "Préférences…" << "Ctrl+," << int(QAction::PreferencesRole);
        QTest::newRow("6 holes") << "OptionsPlateau" << 1LL << "6 trous" << "" << plain;
        QTest::newRow("12 colours") << "OptionsNbC" << 3LL << "12" << "" << plain;
        QTest::newRow("level submenu") << "OptionNiveau" << -1LL << "Niveau" << "" << plain;
        QTest::newRow("beginner") << "OptionsNiveau" << 0LL << "Débutant" << "" << plain;
        QTest::newRow("easy") << "OptionsFacile" << -1LL << "Mode facile" << "" << plain;
        QTest::newRow("sound") << "OptionsSfx" << -1LL << "Effets sonores" << "Ctrl+M" << plain;
        QTest::newRow("violet") << "OptionsSkin" << 5LL << "Violet" << "" << plain;
        QTest::newRow("toons") << "OptionsPawn" << 3LL << "Toons" << "" << plain;
        QTest::newRow("control") << "OptionsControle" << -1LL << "Afficher Contrôle" << "Ctrl+J" << plain;
        QTest::newRow("reveal") << "OptionsVoirComb" << -1LL << "Dévoiler combinaison" << "Ctrl+U" << plain;
        QTest::newRow("help") << "AideAide" << -1LL << "Aide Brixolan" << "Ctrl+?" << plain;
        QTest::newRow("about") << "AppleApropos" << -1LL << "À propos de Brixolan" << ""
                               << int(QAction::ApplicationSpecificRole);
        QTest::newRow("app separator") << "UntitledSeparator" << -1LL << "" << ""
                                       << int(QAction::ApplicationSpecificRole);
        QTest::newRow("update") << "AppleVMaJ" << -1LL << "Vérifier les mises à jour…" << ""
                                << int(QAction::ApplicationSpecificRole);
    }
    void captionsShortcutsKinds() {
        QFETCH(QString, name);
        QFETCH(qint64, index);
        QAction* a = FindMenuItem(bar, name, index);
        QVERIFY(a);
        QTEST(a->text(), "caption");
        // PortableText writes "Ctrl" whatever the platform's modifier keys, so the expected
        // strings hold everywhere.
        QTEST(a->shortcut().toString(QKeySequence::PortableText), "shortcut");
        QTEST(int(a->menuRole()), "role");
    }

    void lookupByNameAndIndex() {
        QCOMPARE(OptionsSkin(5)->text(), QStringLiteral("Violet"));
        QCOMPARE(OptionsSkin(0)->text(), QStringLiteral("Gris"));
        // The colour array has four members, 0 to 3, so index 4 finds nothing.
        QVERIFY(!OptionsNbC(4));
        QVERIFY(!FindMenuItem(bar, "OptionsSkin")); // an array member needs its index
        // The accessor hands back the same action on each call, not a new one.
        QCOMPARE(OptionsNiveau(2), OptionsNiveau(2));
        QCOMPARE(OptionNiveau()->menu(), FindMenu(bar, "OptionNiveau"));
        QCOMPARE(FindMenu(bar, "OptionNiveau")->actions().size(), 3);
    }

    // The window's accessors reach the same items through its own menu bar.
    void windowAccessorsShareTheBar() {
        // Building a window installs the shared bar as its menu widget rather than building
        // another.
        auto* win = new WinMain();
        QCOMPARE(win->menuWidget(), bar);
        QCOMPARE(win->OptionsNiveau(1), OptionsNiveau(1));
        QCOMPARE(win->OptionsNiveau(1)->text(), QStringLiteral("Normal"));
        QCOMPARE(win->FichierQuitter()->menuRole(), QAction::QuitRole);
        QCOMPARE(win->UntitledSeparator()->menuRole(), QAction::ApplicationSpecificRole);
        QCOMPARE(win->FichMenu()->menu()->actions().size(), 9);
        // Deleting the window must leave the bar alive and complete: the checks after it compare
        // the same pointer and the same nine File entries.
        delete win;
        // The bar outlives the window, whole, for the next one.
        QCOMPARE(App::get().Menubar1(), bar);
        QCOMPARE(FindMenu(bar, "FichMenu")->actions().size(), 9);
        win = new WinMain();
        QCOMPARE(win->menuWidget(), bar);
        QVERIFY(!bar->isHidden());
        delete win;
    }

    void handlersBoundByName() {
        // An array has one handler under its array name, such as OptionsSkin, and no handler per
        // member.
        const QStringList commands{
            "AideAide", "AppleApropos", "ApplePrefs", "AppleVMaJ", "EditCopiEss", "EditEffEss",
            "FichierEnregistrerPartie", "FichierNouvellePartie", "FichierNouvPartEssai", "FichierOuvrirPartie",
            "OptionsControle", "OptionsNbC", "OptionsNiveau", "OptionsPawn", "OptionsPlateau", "OptionsSfx",
            "OptionsSkin", "OptionsVoirComb", "FichierNouvPartPpap", "FichierCombPressPap", "OptionsFacile"};
        for (const QString& name : commands) QVERIFY2(App::get().HasMenuHandler(name), qPrintable(name));
        // No handler for the paste and quit items, the submenu headers or the separators.
        for (const char* none : {"EditPaste", "FichierQuitter", "FichMenu", "OptionNiveau", "UntitledSeparator"})
            QVERIFY2(!App::get().HasMenuHandler(none), none);
    }

    // Choosing an array member calls the array's handler with its index;
    // Qt's own toggle of a checkable item is undone before the handler runs.
    void triggerDispatchesAndKeepsCheckMark() {
        // The sentinels are values the handler never produces, so a handler that never runs fails
        // both checks below.
        struct Seen {
            qint64 index = -9;
            bool checkedInHandler = true;
        } seen;
        App& app = App::get();
        // Replaces the real level handler; the triggered member's index is passed in, here 2.
        app.AddMenuHandler("OptionsNiveau", [&](qint64 i) {
            seen.index = i;
            seen.checkedInHandler = OptionsNiveau(i)->isChecked();
            return true;
        });
        // Qt ignores trigger() on a disabled action, so the item is enabled first.
        OptionsNiveau(2)->setEnabled(true);
        // Unchecked before: Qt's toggle would check it, so reading false inside the handler and
        // afterwards shows the toggle was undone.
        OptionsNiveau(2)->setChecked(false);
        OptionsNiveau(2)->trigger();
        QCOMPARE(seen.index, 2LL);
        QCOMPARE(seen.checkedInHandler, false);
        QCOMPARE(OptionsNiveau(2)->isChecked(), false);

        // A handler that sets the mark keeps it.
        app.AddMenuHandler("OptionsSfx", [](qint64) {
            OptionsSfx()->setChecked(true);
            return true;
        });
        OptionsSfx()->setEnabled(true);
        OptionsSfx()->setChecked(false);
        OptionsSfx()->trigger();
        QCOMPARE(OptionsSfx()->isChecked(), true);
        // Rebinds every real handler over the two test ones so later tests and rows dispatch as
        // the program does.
        app._ApplicationAddMenuHandlers(); // the real handlers back
    }

    void checkMarksFromSettings_data() {
        QTest::addColumn<int>("holes");
        QTest::addColumn<int>("colours");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("pawn");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("holesAfter");
        QTest::addColumn<int>("coloursAfter");
        QTest::addColumn<int>("levelAfter");
        // Each out-of-range setting shows one box with this prefix and is replaced: 5 holes
        // becomes 4, 7 colours becomes 6, level 5 or -1 becomes 0. Pawn style 4 raises no box but
        // leaves no pawn item checked.
        const QString err = "Error ! Please contact the authors.\n";
        QTest::newRow("in range") << 6 << 10 << 1 << 2 << QStringList{} << 6 << 10 << 1;
        QTest::newRow("5 holes") << 5 << 6 << 0 << 0 << QStringList{err + "MajMenuOptions, NbTrous = 5"} << 4 << 6 << 0;
        QTest::newRow("7 colours, level 5")
            << 4 << 7 << 5 << 0
            << QStringList{err + "MajMenuOptions, NbCouleurs = 7", err + "MajMenuOptions, NoNiveau = 5"} << 4 << 6 << 0;
        QTest::newRow("level -1") << 4 << 12 << -1 << 3 << QStringList{err + "MajMenuOptions, NoNiveau = -1"} << 4 << 12 << 0;
        QTest::newRow("pawn style 4") << 4 << 8 << 2 << 4 << QStringList{} << 4 << 8 << 2;
    }
    void checkMarksFromSettings() {
        QFETCH(int, holes);
        QFETCH(int, colours);
        QFETCH(int, level);
        QFETCH(int, pawn);
        QFETCH(int, holesAfter);
        QFETCH(int, coloursAfter);
        QFETCH(int, levelAfter);
        // The settings below are written into this window, and MajMenuOptions is then checked
        // against them.
        auto* win = new WinMain();
        win->NbTrous = qint16(holes);
        win->NbCouleurs = qint16(colours);
        win->NoNiveau = qint16(level);
        win->NoTypPawn = qint8(pawn);
        win->NoSkin = 2;
        win->ModeFacile = true;
        // The sound flag is off while its item is checked, so the call has to clear the mark.
        App::get().Sfx = false;
        OptionsSfx()->setChecked(true);

        App::get().MajMenuOptions();

        QTEST(FakePlatform::instance().boxes.plainTexts, "messages");
        QCOMPARE(int(win->NbTrous), holesAfter);
        QCOMPARE(int(win->NbCouleurs), coloursAfter);
        QCOMPARE(int(win->NoNiveau), levelAfter);
        const QList<int> colourCounts{6, 8, 10, 12};
        // Two board sizes: 6 holes checks member 1, anything else member 0; for the "5 holes" row,
        // holesAfter is 4, so member 0.
        for (int i = 0; i < 2; ++i) QCOMPARE(OptionsPlateau(i)->isChecked(), i == (holesAfter == 6 ? 1 : 0));
        // Index to colour count: 12 colours checks member 3.
        for (int i = 0; i < 4; ++i) QCOMPARE(OptionsNbC(i)->isChecked(), colourCounts[i] == coloursAfter);
        for (int i = 0; i < 3; ++i) QCOMPARE(OptionsNiveau(i)->isChecked(), i == levelAfter);
        // With pawn style 4 no member from 0 to 3 matches, so all four stay unchecked.
        for (int i = 0; i < 4; ++i) QCOMPARE(OptionsPawn(i)->isChecked(), i == pawn);
        for (int i = 0; i < 6; ++i) QCOMPARE(OptionsSkin(i)->isChecked(), i == 2);
        QVERIFY(OptionsFacile()->isChecked());
        QVERIFY(!OptionsSfx()->isChecked());
        delete win;
    }

    void enablingFollowsIdleFlagOnMenuOpen_data() {
        QTest::addColumn<bool>("idle");
        QTest::newRow("busy") << false;
        QTest::newRow("idle") << true;
    }
    void enablingFollowsIdleFlagOnMenuOpen() {
        QFETCH(bool, idle);
        // Every item is first set to the opposite of the expected state, so only opening the menu
        // can bring them into line.
        for (const MenuItemRef& ref : kMenuItemsFollowingDrapMenu) FindMenuItem(bar, ref.name, ref.index)->setEnabled(!idle);
        Fncts::DrapMenu = idle;
        // Opening the Options menu applies the flag to all 40 listed items, those in the other
        // menus too, as the loop below checks.
        QMenu* options = FindMenu(bar, "OptionsMenu");
        options->popup(QPoint(10, 10));
        options->hide();
        for (const MenuItemRef& ref : kMenuItemsFollowingDrapMenu)
            QVERIFY2(FindMenuItem(bar, ref.name, ref.index)->isEnabled() == idle, ref.name);
        // The paste and quit items keep their own state.
        QVERIFY(FindMenuItem(bar, "EditPaste")->isEnabled());
        QVERIFY(FindMenuItem(bar, "FichierQuitter")->isEnabled());
    }
};

BRIXOLAN_TEST_MAIN(TestMenubar)
#include "tst_menubar.moc"
