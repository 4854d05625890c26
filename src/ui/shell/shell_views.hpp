#pragma once
// Views of the welcome screen, the loading message and the main window.
#include <string>

#include "ui/common/screen_view.hpp"

class QMdiArea;

namespace latin::ui {

// The main window's one-line status strip: bold dark-blue text on light grey,
// cut at the right edge, never wrapped.
class StatusStrip : public QWidget {
    Q_OBJECT
  public:
    explicit StatusStrip(QWidget* parent = nullptr);
    void showHint(const QString& text);
    void clearHint() { showHint({}); }
    const QString& text() const { return text_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};

class PresentacionView : public ScreenView {
    Q_OBJECT
  public:
    PresentacionView(Screen& screen, Navigator& navigator);
};

class MensajeView : public ScreenView {
    Q_OBJECT
  public:
    MensajeView(Screen& screen, Navigator& navigator);
};

class PadreView : public ScreenView {
    Q_OBJECT
  public:
    PadreView(Screen& screen, Navigator& navigator);
    ~PadreView() override;
    void render() override;
    QMdiArea* workspace() const { return workspace_; }
    StatusStrip* statusStrip() const { return strip_; }

  private:
    QMdiArea* workspace_;
    StatusStrip* strip_;
};

}  // namespace latin::ui
