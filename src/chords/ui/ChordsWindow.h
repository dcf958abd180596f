#pragma once
// TForm17 " Akordy": the chord dictionary of the chosen instrument as a list, the selected chord
// as a big and a small diagram, and an editor to enter, correct, delete and play chords. The
// same window, reduced to one diagram, is the chord preview of the song view.

#include "chords/ChordBank.h"
#include "chords/ChordDiagram.h"
#include "chords/ChordNotes.h"

#include <QDialog>
#include <array>
#include <functional>

class ChordPlayer;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class StringGrid;

class TForm17 : public QDialog {
    Q_OBJECT
public:
    explicit TForm17(const QString& settingsFile, QWidget* parent = nullptr);
    ~TForm17() override;

    // The MIDI note generator (not owned); without one, playing does nothing.
    void setChordPlayer(ChordPlayer* player) { m_player = player; }
    // Whether the main window's key box names the note below C "H".
    void setKeyBoxNamesH(std::function<bool()> namesH) { m_namesH = std::move(namesH); }

    ChordBank& bank() { return m_bank; }
    bool isUnsaved() const { return m_unsaved; }
    bool isPreviewMode() const { return m_preview; }

    void NacteniDatabazeAkordu();
    void Reloadak(int row);
    void NovyAkord();
    QString GetA() const;
    void UlozitAkord(int mode);
    void PridejAkordyDoTabulky(int row);
    bool UlozDatabaziAkordu();
    void VybarvitNezobrazene();
    void JdiNaAkord(const QString& name, const QString& fingering, int baseFret);
    void JdiNaAkordFind(const QString& text);
    void Udelejnoty();
    void ZmenitBnaH();
    void PrehrajAkord();
    void StopMidi();
    void NastavNazevAkordu(const QString& text, const QColor& color, bool setText);
    void NactiGrafikuPodleStrun(int strings);

    // The name the next activation shows (empty: the first row).
    void setRequestedChord(const QString& name) { m_requested = name; }
    void setCenterOnActivation(bool on) { m_center = on; }
    // Preview: only the big diagram (`big`) or only the small one with its play button.
    void setPreviewMode(bool on, bool big = false);

    // The pictures as painted now.
    QImage bigDiagram() const;
    QImage smallDiagram() const;

    QComboBox* ComboBox2;       // instrument
    QLineEdit* Edit2;           // search
    StringGrid* AdvStringGrid1; // bank list
    QLabel* ImageBig;
    QLabel* ImageSmall;
    QPushButton* ButtonSmallPlay;
    QLineEdit* Edit1;                                 // chord name
    QComboBox* ComboBox1;                             // base fret
    QCheckBox* CheckBox37;                            // hide mark
    std::array<std::array<QCheckBox*, 6>, 6> boxes{}; // [string][row], row 0 open
    std::array<QLabel*, 6> stringHeaders{};
    QLabel* nutLine;
    QPushButton* ButtonSave;
    QPushButton* ButtonCorrect;
    QPushButton* ButtonNew;
    QPushButton* ButtonDelete;
    QPushButton* ButtonPlay;
    QPushButton* ButtonClose;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void buildLayout();
    void boxClicked(int string, int row);
    void rowChanging(int row);
    void instrumentChanged(int index);
    void deleteChord();
    void newChord();
    // Asks the unsaved question when the chord is unsaved and saves on "Yes".
    void askToSaveUnsaved();
    void selectRow(int row);
    void markUnsaved() { m_unsaved = true; }
    void repaintDiagrams();

    QString m_settingsFile;
    ChordBank m_bank;
    ChordPlayer* m_player = nullptr;
    std::function<bool()> m_namesH;
    ChordNotes m_notes;
    QString m_diagramName;
    QColor m_nameColor = Qt::black;
    QString m_requested;
    bool m_unsaved = false;
    bool m_loading = false;
    bool m_selecting = false; // a selection made by the window itself
    bool m_center = false;
    bool m_preview = false;
    QWidget* m_listArea = nullptr;
    QWidget* m_bigArea = nullptr;
    QWidget* m_smallArea = nullptr;
    QWidget* m_editorArea = nullptr;
};
