#pragma once
// The dictionary window: menus, toolbar, folder bar, word list, information
// panel and recent-word lists, mirroring the Diccionario presenter.
#include <QAbstractButton>

#include <map>
#include <string>

#include "ui/common/screen_view.hpp"
#include "ui/dictionary/dictionary_art.hpp"

class QAction;
class QLabel;
class QListWidget;

namespace latin::ui {

// A picture button: its normal picture, a pressed one while the mouse button
// is held on it, and a disabled one.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(QWidget* parent, const char* name, dictart::Tool tool);
    QSize sizeHint() const override { return {36, 36}; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    dictart::Tool tool_;
};

// A folder of the folder bar: open (no caption) or closed (its letter).
class FolderButton : public QAbstractButton {
    Q_OBJECT
  public:
    FolderButton(QWidget* parent, const char* name);
    QSize sizeHint() const override { return {58, 40}; }
    void setOpen(bool open);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    bool open_ = false;
};

class DiccionarioView : public ScreenView {
    Q_OBJECT
  public:
    DiccionarioView(Screen& screen, Navigator& navigator);
    void render() override;

  protected:
    void changeEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void buildMenus();
    void placeTip(const char* label);
    // The word list at its first row, unless a word is chosen in it.
    void showListFromTop();

    std::map<std::string, QAction*> actions_;
    QLabel* traduccion_ = nullptr;
};

}  // namespace latin::ui
