#pragma once
// The song dialog: a new song's properties or an edit of the current song's (every column but
// the ID, the song text, the karaoke timing and the playlist identity).

#include "database/SongDialogModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace SongFilePaths {
enum class Kind;
}

class TForm4 : public QDialog {
    Q_OBJECT
public:
    TForm4(const QString& settingsFile, QWidget* parent = nullptr);

    // Fills every field and list; `databaseUnsaved` decides whether a change of name or artist
    // asks first (the change saves the database).
    void fill(const SongDialogState& state, bool databaseUnsaved);
    // The cells as the fields hold them now (columns 1 to 7 and 9 to 16).
    SongFields fields() const;

    // "Uložit": runs the checks in order and closes with Accepted when they pass.
    void Button1Click();
    // "Hledej" of the MP3 and of the attached file.
    void BitBtn1Click();
    void BitBtn2Click();

    QLineEdit* Edit1;     // "Název písně"
    QComboBox* ComboBox1; // "Interpret"
    QComboBox* ComboBox2; // "Playlist"
    QLineEdit* Edit2;     // "Poznámka"
    QPushButton* Button3; // "URL" of the note
    QLineEdit* Edit3;     // "MP3"
    QPushButton* BitBtn1; // "Hledej" MP3
    QCheckBox* CheckBox1; // "Pamatovat cestu" MP3
    QLineEdit* Edit4;     // "Soubor"
    QPushButton* BitBtn2; // "Hledej" file
    QCheckBox* CheckBox2; // "Pamatovat cestu" file
    QSpinBox* SpinEdit1;  // "Tempo"
    QComboBox* ComboBox3; // "Kapodastr"
    QComboBox* ComboBox4; // "Tónina MP3"
    QComboBox* ComboBox5; // "Hodnocení"
    QLineEdit* Edit5;     // "Sloupec 1" .. "Sloupec 3"
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QPushButton* Button4; // "URL" of the three columns
    QPushButton* Button5;
    QPushButton* Button6;
    QComboBox* ComboBox6; // "Sloupce"
    QComboBox* ComboBox7; // "Vzhled"
    QPushButton* Button1; // "Uložit"
    QPushButton* Button2; // "Storno"

private:
    void NactiPopisky();
    // Browses for a file of the kind's folder, starting in the remembered folder when
    // `remember` is on; writes what the song stores into `field`.
    void browse(QLineEdit* field, QCheckBox* remember, SongFilePaths::Kind kind,
                const char* folderKey, int caption, int filter);
    static void fillChoice(QComboBox* box, const SongChoice& choice);
    static QString chosen(const QComboBox* box, const SongChoice& choice);

    QString m_settingsFile;
    SongDialogState m_state;
    bool m_databaseUnsaved = false;
    QList<QLabel*> m_labels;
};
