#pragma once
// TForm8 "Vložení obrázku": a picture is opened or pasted, turned, greyed, cropped to a
// selection and resized, then saved as a JPEG file into `IMAGE/`; the editor then writes its tag.

#include <QDialog>
#include <QImage>
#include <QRect>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

// `Image1`: the picture at its natural size in a 600 × 600 px area, with the selection drawn
// as a dotted rectangle. Pressing starts a selection, dragging draws it, releasing ends it.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // The selection as dragged, both corners clamped to 0..600; empty when none.
    QPoint corner1() const { return m_corner1; }
    QPoint corner2() const { return m_corner2; }
    void clearSelection();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static QPoint clamped(QPoint point);

    QImage m_picture;
    QPoint m_corner1, m_corner2;
    bool m_dragging = false;
};

class TForm8 : public QDialog {
    Q_OBJECT
public:
    // Where the picture came from: it tells "Znovu načti obrázek" what to reload.
    enum class Source { None, File, Clipboard };

    explicit TForm8(QString programFolder, QWidget* parent = nullptr);

    // The state `SpeedButton10Click` opens the window in: no picture, both fields 600.
    void reset();
    // The tag path of the saved picture after the window closed with OK.
    QString savedTagPath() const { return m_savedTagPath; }
    const QImage& picture() const { return Image1->picture(); }
    Source source() const { return m_source; }

    // The commands of the buttons.
    void ReloadPicture(const QString& file);
    void VlozitZeSchranky();
    void reload();
    void ResizeF();
    void Rotace(int degrees);
    void ConvertBitmapToGrayscale1();
    void Orez();
    void BitBtn1Click();

    QToolButton* SpeedButton9;  // open from a file
    QToolButton* SpeedButton10; // paste from the clipboard
    QToolButton* SpeedButton6;  // reload
    QToolButton* SpeedButton8;  // resize to the fields
    QToolButton* SpeedButton1;  // "Rotace -90"
    QToolButton* SpeedButton2;  // "Rotace +90"
    QToolButton* SpeedButton3;  // "Rotace 180"
    QToolButton* SpeedButton4;  // grey
    QToolButton* SpeedButton5;  // crop
    QSpinBox* SpinEdit1;        // width
    QSpinBox* SpinEdit2;        // height
    QCheckBox* CheckBox1;       // "Zachovat poměr stran"
    PictureArea* Image1;
    QLabel* Label3;       // pictures larger than 600 × 600 are reduced
    QPushButton* BitBtn1; // "Vložit"
    QPushButton* Button1; // "Storno"

public slots:
    void done(int result) override;

private:
    QToolButton* addButton(const char* name, int text);
    void SpeedButton9Click();
    // True when there is a picture to edit; otherwise text 100000366.
    bool needsPicture() const;
    void setPicture(const QImage& picture);
    void fieldsFromPicture();
    void fieldLeft(bool width);

    QString m_programFolder;
    Source m_source = Source::None;
    QString m_file;
    QString m_savedTagPath;
};
