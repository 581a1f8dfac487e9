/*
 * Lets the player choose the board, the number of colours, the level and easy mode before a new
 * game. Each opening copies the main window's settings into the controls through MajPopupMenu. The
 * confirm button writes the choices back into the main window and sets the app's ReponseAlerte to
 * true; cancel sets it to false, and both close the dialog. Popup rows map to game values through
 * the kTrous and kCouleurs tables, while the level row is the level number itself. A value with no
 * row, or a row with no value, beeps once and changes nothing in the main window.
 */
#include "dialogs/WinNouvPart.h"

#include "app/App.h"
#include "core/report/Alerts.h"
#include "mainwindow/WinMain.h"
#include "util/Localisation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace brixolan {

namespace {
// Row i of the board popup stands for kTrous[i] holes and row i of the colour popup for
// kCouleurs[i] colours, so the item order in CreateControls must match these tables.
constexpr int kTrous[] = {4, 6};
constexpr int kCouleurs[] = {6, 8, 10, 12};

template <size_t N>
int rowOf(const int (&values)[N], int value) {
    for (size_t i = 0; i < N; ++i)
        if (values[i] == value) return int(i);
    return -1;
}

QComboBox* makePopup(QWidget* parent, const QString& name, const QStringList& rows, const QRect& geometry) {
    auto* popup = new QComboBox(parent);
    popup->setObjectName(name);
    popup->addItems(rows);
    popup->setGeometry(geometry);
    // Each popup starts on its first row until MajPopupMenu sets the real choices.
    popup->setCurrentIndex(0);
    return popup;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}
} // namespace

WinNouvPart::WinNouvPart(QWidget* parent) : DialogFrame(parent) {
    OpenDialog<WinNouvPart>::opened(this);
    Layout();
    CreateControls();
}

WinNouvPart::~WinNouvPart() {
    OpenDialog<WinNouvPart>::gone(this);
}

WinNouvPart* WinNouvPart::current() { return OpenDialog<WinNouvPart>::current(); }

WinNouvPart& WinNouvPart::get() { return OpenDialog<WinNouvPart>::get(); }

void WinNouvPart::Layout() { setFrame(Localisation::Btn_NouvPart(), 260, 188); }

void WinNouvPart::CreateControls() {
    m_popupTypPlateau = makePopup(this, QStringLiteral("PopupTypPlateau"),
                                  {Localisation::Menu_OptPlat4trous(), Localisation::Menu_OptPlat6trous()},
                                  QRect(120, 14, 120, 20));
    m_popupNbCouleurs = makePopup(this, QStringLiteral("PopupNbCouleurs"),
                                  {Localisation::Menu_OptionsNbC6(), Localisation::Menu_OptionsNbC8(),
                                   Localisation::Menu_OptionsNbC10(), Localisation::Menu_OptionsNbC12()},
                                  QRect(180, 46, 60, 20));
    m_popupNiveau = makePopup(this, QStringLiteral("PopupNiveau"),
                              {Localisation::Menu_OptNivDebutant(), Localisation::Menu_OptNivNormal(),
                               Localisation::Menu_OptNivExpert()},
                              QRect(120, 78, 120, 20));

    m_boutonOui = new QPushButton(Localisation::Btn_NouvPart(), this);
    m_boutonOui->setObjectName(QStringLiteral("BoutonOui"));
    m_boutonOui->setGeometry(110, 148, 130, 20);
    connect(m_boutonOui, &QPushButton::clicked, this, &WinNouvPart::BoutonOui_Pressed);

    m_boutonNon = new QPushButton(Localisation::Btn_Annuler(), this);
    m_boutonNon->setObjectName(QStringLiteral("BoutonNon"));
    m_boutonNon->setGeometry(20, 148, 78, 20);
    connect(m_boutonNon, &QPushButton::clicked, this, &WinNouvPart::BoutonNon_Pressed);

    m_staticText1 = makeLabel(this, QStringLiteral("StaticText1"), Localisation::StText_Plateau(), QRect(20, 13, 92, 20));
    m_staticText2 = makeLabel(this, QStringLiteral("StaticText2"), Localisation::StText_NbPions(), QRect(20, 45, 152, 20));
    m_staticText3 = makeLabel(this, QStringLiteral("StaticText3"), Localisation::StText_Niveau(), QRect(20, 77, 92, 20));

    createLabBlockUI();

    m_chBoxFacile = new QCheckBox(Localisation::Menu_OptFacile(), this);
    m_chBoxFacile->setObjectName(QStringLiteral("ChBoxFacile"));
    m_chBoxFacile->setGeometry(20, 110, 220, 20);

    // Tab runs through the three popups and the two buttons, and reaches the checkbox last even
    // though it sits above the buttons.
    setTabOrder(m_popupTypPlateau, m_popupNbCouleurs);
    setTabOrder(m_popupNbCouleurs, m_popupNiveau);
    setTabOrder(m_popupNiveau, m_boutonOui);
    setTabOrder(m_boutonOui, m_boutonNon);
    setTabOrder(m_boutonNon, m_chBoxFacile);
}

QPushButton* WinNouvPart::defaultButton() const { return m_boutonOui; }
QPushButton* WinNouvPart::cancelButton() const { return m_boutonNon; }

void WinNouvPart::Event_Opening() {
    adjustControls();
    placeUnderMainWindow();
    beginModal();
    // The controls are filled on every opening, so they show the main window's values at that
    // moment rather than the last choice made here.
    MajPopupMenu();
}

void WinNouvPart::MajPopupMenu() {
    const WinMain* wm = WinMain::current();
    // With no main window, the controls keep what they last showed.
    if (!wm) return;
    const int trous = rowOf(kTrous, wm->NbTrous);
    // An unknown value beeps once, and setCurrentIndex(-1) leaves the popup with no row selected.
    if (trous < 0) Fncts::BeepNbT(1);
    m_popupTypPlateau->setCurrentIndex(trous);

    const int couleurs = rowOf(kCouleurs, wm->NbCouleurs);
    if (couleurs < 0) Fncts::BeepNbT(1);
    m_popupNbCouleurs->setCurrentIndex(couleurs);

    // The level needs no table: levels 0 to 2 are the rows themselves.
    const int niveau = (wm->NoNiveau >= 0 && wm->NoNiveau <= 2) ? wm->NoNiveau : -1;
    if (niveau < 0) Fncts::BeepNbT(1);
    m_popupNiveau->setCurrentIndex(niveau);

    m_chBoxFacile->setChecked(wm->ModeFacile);
}

void WinNouvPart::BoutonOui_Pressed() {
    if (WinMain* wm = WinMain::current()) {
        const int trous = m_popupTypPlateau->currentIndex();
        // A popup with no row selected (index -1) keeps the main window's old value and beeps.
        if (trous >= 0 && trous < 2)
            wm->NbTrous = qint16(kTrous[trous]);
        else
            Fncts::BeepNbT(1);

        const int couleurs = m_popupNbCouleurs->currentIndex();
        if (couleurs >= 0 && couleurs < 4)
            wm->NbCouleurs = qint16(kCouleurs[couleurs]);
        else
            Fncts::BeepNbT(1);

        const int niveau = m_popupNiveau->currentIndex();
        if (niveau >= 0 && niveau <= 2)
            wm->NoNiveau = qint16(niveau);
        else
            Fncts::BeepNbT(1);

        wm->ModeFacile = m_chBoxFacile->isChecked();
    }
    // The answer is recorded even when there is no main window; the dialog then closes.
    if (App* app = App::current()) app->ReponseAlerte = true;
    FermeFentr();
}

void WinNouvPart::BoutonNon_Pressed() {
    if (App* app = App::current()) app->ReponseAlerte = false;
    FermeFentr();
}

} // namespace brixolan
