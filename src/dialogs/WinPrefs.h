#pragma once

// The preferences window: background colours of letter and symbol pawns, the
// control window's background colour, the daily update check and the volume
// of the sound effects. Nothing is stored until OK.

#include "dialogs/DialogFrame.h"
#include "util/Picture.h"

#include <QColor>

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;

namespace brixolan {

class SegmentedButton;

class WinPrefs : public DialogFrame {
    Q_OBJECT
public:
    explicit WinPrefs(QWidget* parent = nullptr);
    ~WinPrefs() override;

    // The open window, or a new one.
    static WinPrefs& get();
    // The open window, nullptr when there is none.
    static WinPrefs* current();

    static constexpr int kWidth = 393;
    static constexpr int kHeight = 277;

    // Working copy of the control window's background, stored by OK.
    QColor TpCoulFondFctrl;

    QPushButton* PushButtOk() const { return m_pushButtOk; }
    QPushButton* PushButtAnnuler() const { return m_pushButtAnnuler; }
    QCheckBox* CheckBoxAutoUpdt() const { return m_checkBoxAutoUpdt; }
    QSlider* SliderVol() const { return m_sliderVol; }
    QLabel* StaticTextVol() const { return m_staticTextVol; }
    SegmentedButton* SegButtLettr() const { return m_segButtLettr; }
    QLabel* LabCoulLettr() const { return m_labCoulLettr; }
    SegmentedButton* SegButtSymb() const { return m_segButtSymb; }
    QLabel* LabCoulLettr1() const { return m_labCoulLettr1; }
    QPushButton* PushButtSelColFdFctrl() const { return m_pushButtSelColFdFctrl; }
    QLabel* LabColFdFctrl() const { return m_labColFdFctrl; }
    QWidget* CanvSelColFdFctrl() const { return m_canvSelColFdFctrl; }

    void PushButtOk_Pressed();
    void PushButtAnnuler_Pressed();
    void SliderVol_ValueChanged();
    void PushButtSelColFdFctrl_Pressed();
    // The colour button's context menu (the swatch's too, as the swatch lets
    // the mouse through), at a point of the screen: its one item restores the
    // default colour, as Alt+click does.
    void PushButtSelColFdFctrl_ContextMenu(const QPoint& globalPos);
    QMenu* MenuSelColFdFctrl() const { return m_menuSelColFdFctrl; }
    // The working colour back to the default light grey.
    void CoulFondFctrlParDefaut();
    void CanvSelColFdFctrl_Paint(QPainter& g);

    // A new picture 16/22 the size of the given one, every representation
    // shrunk at its own resolution. An empty picture gives an empty one; a
    // side never shrinks to 0 pixels.
    static Picture EchellePict(const Picture& picture);

    QPushButton* defaultButton() const override;
    QPushButton* cancelButton() const override;

protected:
    void Event_Opening() override;

private:
    void Layout();
    void CreateControls();

    QPushButton* m_pushButtOk = nullptr;
    QPushButton* m_pushButtAnnuler = nullptr;
    QCheckBox* m_checkBoxAutoUpdt = nullptr;
    QSlider* m_sliderVol = nullptr;
    QLabel* m_staticTextVol = nullptr;
    SegmentedButton* m_segButtLettr = nullptr;
    QLabel* m_labCoulLettr = nullptr;
    SegmentedButton* m_segButtSymb = nullptr;
    QLabel* m_labCoulLettr1 = nullptr;
    QPushButton* m_pushButtSelColFdFctrl = nullptr;
    QLabel* m_labColFdFctrl = nullptr;
    QWidget* m_canvSelColFdFctrl = nullptr;
    QMenu* m_menuSelColFdFctrl = nullptr;
};

} // namespace brixolan
