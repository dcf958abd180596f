/*
 * Implements the picture dialog: PictureArea paints the current image unscaled and tracks a
 * rectangle dragged with the left button, and TForm8 keeps the picture only inside that area.
 * Every command reads picture(), replaces it through setPicture, which also drops the selection,
 * and then refreshes the width and height fields with their signals blocked. m_source records
 * whether the picture came from a file or the clipboard so that reload can repeat that step, and
 * done() forgets it on every close. Saving checks the tag path, writes a JPEG, keeps the path and
 * accepts.
 */
#include "editor/ui/PictureWindow.h"

#include "database/PicturePaths.h"
#include "editor/PictureEdits.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using PictureEdits::MaxSide;

namespace {

// Shared by the open and the save request so that both dialogs offer the same JPEG filter.
const QString JpegFilter = QStringLiteral("JPEG Image File (*.jpg)|*.jpg");

} // namespace

// --- the picture area ----------------------------------------------------------------------

PictureArea::PictureArea(QWidget* parent) : QWidget(parent) {
    setObjectName("Image1");
    // The picture is drawn at the origin without scaling, so widget coordinates are picture pixel
    // coordinates, which Orez relies on when it passes the corners on.
    setFixedSize(MaxSide, MaxSide);
    setCursor(Qt::CrossCursor);
}

void PictureArea::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void PictureArea::clearSelection() {
    // Equal corners mean no selection: paintEvent then draws no rectangle.
    m_corner1 = m_corner2 = QPoint();
    m_dragging = false;
    update();
}

QPoint PictureArea::clamped(QPoint point) {
    // Clamps each coordinate to 0..MaxSide inclusive, so a drag past the edge stops at the border;
    // with a 600 px side a release at (650, -5) becomes (600, 0).
    return {qBound(0, point.x(), MaxSide), qBound(0, point.y(), MaxSide)};
}

void PictureArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The grey shows wherever a picture smaller than the area leaves it uncovered.
    painter.fillRect(rect(), QColor(0xd8, 0xd8, 0xd8));
    if (!m_picture.isNull())
        painter.drawImage(0, 0, m_picture);
    if (m_corner1 != m_corner2) {
        // Normalising lets a drag up or to the left still give a positive width and height.
        const QRect selection = QRect(m_corner1, m_corner2).normalized();
        // A dotted line over a light one, visible on dark and light pictures alike.
        painter.setPen(QPen(Qt::white, 1));
        // A one-pixel pen draws one pixel beyond the rectangle's right and bottom edges, so
        // shrinking it by one keeps the outline from corner to corner.
        painter.drawRect(selection.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(selection.adjusted(0, 0, -1, -1));
    }
}

void PictureArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Both corners start at the press point, so a click without a drag also removes any earlier
    // selection.
    m_corner1 = m_corner2 = clamped(event->position().toPoint());
    m_dragging = true;
    update();
}

void PictureArea::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging)
        return;
    // Only the second corner follows the mouse; the press point stays the anchor.
    m_corner2 = clamped(event->position().toPoint());
    update();
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button does not end a left-button drag.
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_corner2 = clamped(event->position().toPoint());
    m_dragging = false;
    update();
}

// --- the window ----------------------------------------------------------------------------

TForm8::TForm8(QString programFolder, QWidget* parent)
    : QDialog(parent), m_programFolder(std::move(programFolder)) {
    setObjectName("Form8");
    setWindowTitle(NM(100000419));

    auto* tools = new QVBoxLayout;
    tools->setSpacing(2);
    // Each button goes into the tool column in call order, so the order of the calls below is the
    // order on screen.
    auto add = [&](const char* name, int text) {
        QToolButton* button = addButton(name, text);
        tools->addWidget(button);
        return button;
    };
    SpeedButton9 = add("SpeedButton9", 100000348);
    SpeedButton10 = add("SpeedButton10", 100000349);
    SpeedButton6 = add("SpeedButton6", 100000350);
    tools->addSpacing(10);
    SpeedButton1 = add("SpeedButton1", 100000355);
    SpeedButton2 = add("SpeedButton2", 100000356);
    SpeedButton3 = add("SpeedButton3", 100000357);
    SpeedButton4 = add("SpeedButton4", 100000358);
    SpeedButton5 = add("SpeedButton5", 100000359);
    tools->addSpacing(10);

    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setObjectName("SpinEdit2");
    auto* fields = new QGridLayout;
    int row = 0;
    // Both fields allow 0..MaxSide and start at MaxSide; ResizeF later raises a 0 to 1.
    for (auto [spin, text] : {std::pair{SpinEdit1, 100000352}, std::pair{SpinEdit2, 100000353}}) {
        spin->setRange(0, MaxSide);
        spin->setValue(MaxSide);
        auto* label = new QLabel(NM(text), this);
        label->setBuddy(spin);
        fields->addWidget(label, row, 0);
        fields->addWidget(spin, row++, 1);
    }
    tools->addLayout(fields);
    CheckBox1 = new QCheckBox(NM(100000360), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    tools->addWidget(CheckBox1);
    SpeedButton8 = add("SpeedButton8", 100000354);
    tools->addStretch(1);

    Image1 = new PictureArea(this);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->addWidget(Image1);

    Label3 = new QLabel(NM(100000363), this);
    Label3->setObjectName("Label3");
    BitBtn1 = new QPushButton(NM(100000365), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setToolTip(NM(100000351));
    BitBtn1->setDefault(true);
    Button1 = new QPushButton(NM(100000303), this);
    Button1->setObjectName("Button1");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label3, 1);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(Button1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(tools);
    middle->addWidget(frame);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle);
    layout->addLayout(bottom);
    // Fixes the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(SpeedButton9, &QToolButton::clicked, this, &TForm8::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TForm8::VlozitZeSchranky);
    connect(SpeedButton6, &QToolButton::clicked, this, &TForm8::reload);
    connect(SpeedButton8, &QToolButton::clicked, this, &TForm8::ResizeF);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Rotace(90); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { Rotace(270); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { Rotace(180); });
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm8::ConvertBitmapToGrayscale1);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm8::Orez);
    // Leaving a field recomputes the other one from the aspect ratio when CheckBox1 is checked.
    connect(SpinEdit1, &QSpinBox::editingFinished, this, [this] { fieldLeft(true); });
    connect(SpinEdit2, &QSpinBox::editingFinished, this, [this] { fieldLeft(false); });
    connect(BitBtn1, &QPushButton::clicked, this, &TForm8::BitBtn1Click);
    // Clearing the picture before rejecting means a cancelled window keeps no image.
    connect(Button1, &QPushButton::clicked, this, [this] {
        setPicture(QImage());
        reject();
    });
}

QToolButton* TForm8::addButton(const char* name, int text) {
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(NM(text));
    button->setToolTip(NM(text));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Expanding horizontally gives every button in the column the same width.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

void TForm8::reset() {
    setPicture(QImage());
    m_source = Source::None;
    m_file.clear();
    m_savedTagPath.clear();
    // The blockers keep the programmatic values from emitting spin box signals.
    const QSignalBlocker b1(SpinEdit1), b2(SpinEdit2);
    SpinEdit1->setValue(MaxSide);
    SpinEdit2->setValue(MaxSide);
}

void TForm8::done(int result) {
    // Every way of closing passes through done(), so a reopened window's reload reports that there
    // is no picture.
    m_source = Source::None;
    QDialog::done(result);
}

void TForm8::setPicture(const QImage& picture) {
    // The selection is cleared first because its corners belong to the previous picture.
    Image1->clearSelection();
    Image1->setPicture(picture);
}

void TForm8::fieldsFromPicture() {
    const QSignalBlocker b1(SpinEdit1), b2(SpinEdit2);
    SpinEdit1->setValue(picture().width());
    SpinEdit2->setValue(picture().height());
}

bool TForm8::needsPicture() const {
    // A picture is editable only with a known source; after a cancel, or a save that empties the
    // area, this shows text 100000366.
    if (PictureEdits::isEditable(picture()) && m_source != Source::None)
        return true;
    SMS(NM(100000366));
    return false;
}

void TForm8::SpeedButton9Click() {
    FileDialogRequest request;
    request.caption = NM(100000348);
    request.directory = PicturePaths::folder(m_programFolder);
    request.filter = JpegFilter;
    request.defaultSuffix = QStringLiteral("jpg");
    const QString file = Dialogs::instance().openFileName(request);
    // An empty name means the dialog was cancelled; the current picture and file stay unchanged.
    if (file.isEmpty())
        return;
    m_file = file;
    ReloadPicture(file);
}

void TForm8::ReloadPicture(const QString& file) {
    Image1->clearSelection();
    // A missing file gets its own message (100000370), distinct from a file that exists but cannot
    // be decoded. Either way the previous picture and source are kept.
    if (!QFileInfo(file).isFile()) {
        SMS(NM(100000370));
        return;
    }
    const QImage loaded = PictureEdits::loadFitted(file);
    if (loaded.isNull()) {
        SMS(NM(100050101) + u' ' + file);
        return;
    }
    setPicture(loaded);
    m_source = Source::File;
    fieldsFromPicture();
}

void TForm8::VlozitZeSchranky() {
    Image1->clearSelection();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Text without an image gets message 100000369.
    if (data && data->hasText() && !data->hasImage())
        SMS(NM(100000369));
    if (data && data->hasImage()) {
        const QImage pasted = qvariant_cast<QImage>(data->imageData());
        if (!pasted.isNull()) {
            // A pasted image is converted to RGB32 before it is shown.
            setPicture(pasted.convertToFormat(QImage::Format_RGB32));
            m_source = Source::Clipboard;
        }
    }
    // Runs even when nothing was pasted, showing the previous picture's size again.
    fieldsFromPicture();
    // The spin boxes clamp to MaxSide, so for a 1200 × 800 paste the fields read 600 and 600. With
    // the ratio kept, fieldLeft(true) derives the height from the width of 600, and ResizeF then
    // shrinks the picture without the enlarging prompt.
    if (picture().width() > MaxSide || picture().height() > MaxSide) {
        if (CheckBox1->isChecked())
            fieldLeft(true);
        ResizeF();
    }
}

void TForm8::reload() {
    if (m_source == Source::File)
        ReloadPicture(m_file);
    else if (m_source == Source::Clipboard)
        VlozitZeSchranky();
    else
        SMS(NM(100000366));
}

void TForm8::fieldLeft(bool width) {
    if (!CheckBox1->isChecked())
        return;
    // A blank field is passed as no value, so afterLeaving can tell it from a typed number.
    auto value = [](QSpinBox* spin) -> std::optional<int> {
        if (spin->cleanText().isEmpty())
            return std::nullopt;
        return spin->value();
    };
    const PictureEdits::Fields fields = PictureEdits::afterLeaving(
        width ? PictureEdits::Field::Width : PictureEdits::Field::Height,
        {value(SpinEdit1), value(SpinEdit2)},
        PictureEdits::isEditable(picture()) ? picture().size() : QSize());
    const QSignalBlocker b1(SpinEdit1), b2(SpinEdit2);
    SpinEdit1->setValue(*fields.width);
    SpinEdit2->setValue(*fields.height);
}

void TForm8::ResizeF() {
    if (!needsPicture())
        return;
    Image1->clearSelection();
    // A blank field counts as MaxSide.
    const int width = SpinEdit1->cleanText().isEmpty() ? MaxSide : SpinEdit1->value();
    const int height = SpinEdit2->cleanText().isEmpty() ? MaxSide : SpinEdit2->value();
    // If either side would grow, for example fields of 600 × 450 for a 400 × 300 picture, the user
    // must confirm with Yes, which is also the default button.
    if ((width > picture().width() || height > picture().height()) &&
        MujMessageDlg(NM(100000419), NM(100000371), MsgType::Warning,
                      MsgButton::Yes | MsgButton::No, MsgResult::Yes) != MsgResult::Yes)
        return;
    // A side of 0 would leave no picture at all.
    const QSize size(qBound(1, width, MaxSide), qBound(1, height, MaxSide));
    setPicture(PictureEdits::resized(picture(), size));
    fieldsFromPicture();
}

void TForm8::Rotace(int degrees) {
    if (!needsPicture())
        return;
    setPicture(PictureEdits::rotated(picture(), degrees));
    // Turning by 90 or 270 degrees swaps width and height, so the fields are refreshed.
    fieldsFromPicture();
}

void TForm8::ConvertBitmapToGrayscale1() {
    if (!needsPicture())
        return;
    // Greying keeps the size, so the fields are left as they are.
    setPicture(PictureEdits::greyed(picture()));
}

void TForm8::Orez() {
    if (!needsPicture())
        return;
    // The corners are clamped widget coordinates; PictureEdits::selection turns them into a
    // rectangle for the current picture size.
    const QRect rect =
        PictureEdits::selection(Image1->corner1(), Image1->corner2(), picture().size());
    if (rect.isEmpty()) {
        SMS(NM(100000367));
        return;
    }
    setPicture(PictureEdits::cropped(picture(), rect));
    fieldsFromPicture();
}

void TForm8::BitBtn1Click() {
    if (!needsPicture())
        return;
    FileDialogRequest request;
    request.caption = NM(100000351);
    request.directory = PicturePaths::folder(m_programFolder);
    request.filter = JpegFilter;
    request.defaultSuffix = QStringLiteral("jpg");
    request.overwritePrompt = true;
    const QString path = Dialogs::instance().saveFileName(request);
    // A cancelled save dialog shows the same text, 100000368, as a failed write.
    if (path.isEmpty()) {
        SMS(NM(100000368));
        return;
    }
    const PicturePaths::TagPath tagPath = PicturePaths::tagPathOf(m_programFolder, path);
    // The tag path is checked before anything is written, so a path it rejects leaves no file
    // behind.
    if (tagPath.status != PicturePaths::TagPath::Ok) {
        SMS(tagPath.status == PicturePaths::TagPath::Outside
                ? NM(100001294) + QStringLiteral(" IMAGE.")
                : NM(100050061) + u' ' + path);
        return;
    }
    QString error;
    if (!PictureEdits::saveJpeg(picture(), path, &error)) {
        SMS(NM(100000368) + u' ' + path + QStringLiteral(" (") + error + u')');
        return;
    }
    // Kept for savedTagPath(), which the caller reads after accept(). The picture is cleared
    // before closing.
    m_savedTagPath = tagPath.path;
    setPicture(QImage());
    accept();
}
