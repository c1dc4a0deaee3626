#pragma once
// Test helper: stands in for the screen layer's confirm dialog. Records every dialog asked for and
// keeps it open until the test taps one of its buttons or outside it.
#include "common/widgets/show_ok_dialog.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QObject>
#include <memory>
#include <vector>

class RecordedDialogCloser : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void closed();
};

class RecordingDialogs : public OkDialogPresenter
{
public:
    struct Shown
    {
        OkDialogOptions options;
        std::unique_ptr<RecordedDialogCloser> closer = std::make_unique<RecordedDialogCloser>();
        bool open = true;
    };

    RecordingDialogs() { setOkDialogPresenter(this); }
    ~RecordingDialogs() override
    {
        setOkDialogPresenter(nullptr);
        // Dialogs a test leaves open close now, so the calls awaiting them end.
        bool closed = false;
        for (auto& s : shown) {
            if (s->open) {
                s->open = false;
                Q_EMIT s->closer->closed();
                closed = true;
            }
        }
        if (closed)
            QCoreApplication::processEvents();
    }

    QCoro::Task<> present(const QObject*, OkDialogOptions options) override
    {
        shown.push_back(std::make_unique<Shown>());
        Shown* s = shown.back().get();
        s->options = std::move(options);
        co_await qCoro(s->closer.get(), &RecordedDialogCloser::closed);
    }

    Shown& last() { return *shown.back(); }
    bool isOpen() const { return !shown.empty() && shown.back()->open; }

    /// The confirming button: the dialog closes, then its action runs.
    void tapOk()
    {
        Shown& s = last();
        close(s);
        if (s.options.onTapOk)
            s.options.onTapOk();
    }
    /// The dismissing button: its action runs, then the dialog closes.
    void tapCancel()
    {
        Shown& s = last();
        if (s.options.onTapCancel)
            s.options.onTapCancel();
        close(s);
    }
    /// A tap outside a dismissible dialog.
    void tapOutside()
    {
        Shown& s = last();
        if (s.options.barrierDismissible)
            close(s);
    }

    std::vector<std::unique_ptr<Shown>> shown;

private:
    static void close(Shown& s)
    {
        s.open = false;
        Q_EMIT s.closer->closed();
        // The awaiting dialog call resumes through a queued connection.
        QCoreApplication::processEvents();
    }
};
