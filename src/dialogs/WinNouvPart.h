/*
 * Declares a dialog built on DialogFrame that holds three combo boxes, a check box, three labels
 * and two push buttons, each reachable through a read-only accessor. Static get() and current()
 * give one shared instance, and the frame's opening hook and its default and cancel buttons are
 * overridden.
 */
#pragma once

// The new-game dialog: board, number of colours, level and easy mode.

#include "dialogs/DialogFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace brixolan {

class WinNouvPart : public DialogFrame {
    Q_OBJECT
public:
    explicit WinNouvPart(QWidget* parent = nullptr);
    ~WinNouvPart() override;

    // The open dialog, or a new one.
    static WinNouvPart& get();
    // The open dialog, nullptr when there is none.
    static WinNouvPart* current();

    QComboBox* PopupTypPlateau() const { return m_popupTypPlateau; }
    QComboBox* PopupNbCouleurs() const { return m_popupNbCouleurs; }
    QComboBox* PopupNiveau() const { return m_popupNiveau; }
    QPushButton* BoutonOui() const { return m_boutonOui; }
    QPushButton* BoutonNon() const { return m_boutonNon; }
    QLabel* StaticText1() const { return m_staticText1; }
    QLabel* StaticText2() const { return m_staticText2; }
    QLabel* StaticText3() const { return m_staticText3; }
    QCheckBox* ChBoxFacile() const { return m_chBoxFacile; }

    // Public handlers for the two buttons, so they can be called directly as well as from the
    // buttons.
    void BoutonOui_Pressed();
    void BoutonNon_Pressed();

    QPushButton* defaultButton() const override;
    QPushButton* cancelButton() const override;

protected:
    void Event_Opening() override;

private:
    void Layout();
    void CreateControls();
    void MajPopupMenu();

    // Every control pointer starts as nullptr, so each accessor above returns nullptr until the
    // controls have been created.
    QComboBox* m_popupTypPlateau = nullptr;
    QComboBox* m_popupNbCouleurs = nullptr;
    QComboBox* m_popupNiveau = nullptr;
    QPushButton* m_boutonOui = nullptr;
    QPushButton* m_boutonNon = nullptr;
    QLabel* m_staticText1 = nullptr;
    QLabel* m_staticText2 = nullptr;
    QLabel* m_staticText3 = nullptr;
    QCheckBox* m_chBoxFacile = nullptr;
};

} // namespace brixolan
