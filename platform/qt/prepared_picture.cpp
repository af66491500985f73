#include "platform/qt/prepared_picture.h"

#include <QPainter>
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif
#include <system_error>
#include <utility>

#include "platform/qt/dialog_widget.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"
#include "platform/window.h"

namespace platform::qt {
namespace {

// The processor the calling thread runs on, -1 where that is not known.
int CurrentCpu() {
#ifdef __linux__
    return sched_getcpu();
#else
    return -1;
#endif
}

// Keeps the drawing out of the way of the windows' thread: on another
// processor, and behind it whenever both want one. Beside it on its processor
// (where a new thread starts) the drawing made every wait of the windows'
// thread for the window system longer, by as much as the drawing saved.
void KeepClearOf(int windowsCpu) {
#ifdef __linux__
    sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
    cpu_set_t set;
    CPU_ZERO(&set);
    if (windowsCpu < 0 || sched_getaffinity(0, sizeof set, &set) != 0 ||
        !CPU_ISSET(windowsCpu, &set)) {
        return;
    }
    CPU_CLR(windowsCpu, &set);
    if (CPU_COUNT(&set) > 0) sched_setaffinity(0, sizeof set, &set);
#else
    (void)windowsCpu;
#endif
}

}  // namespace

QtPreparedPicture::QtPreparedPicture(QSize size, QColor background, const QFont& font,
                                     std::function<void(Canvas&)> draw)
    : background_(background) {
    // The font goes over as its description: a QFont shares its engine cache
    // between copies, and that cache must not be used from two threads.
    drawing_ = std::async(std::launch::async,
                          [size, background, windowsCpu = CurrentCpu(),
                           description = font.toString(), draw = std::move(draw)]() -> QImage {
                              KeepClearOf(windowsCpu);
                              try {
                                  // The format of the window system's surfaces, filled opaque as
                                  // the window's is before it paints, so that every pixel comes out
                                  // as it would there.
                                  QImage image(size, QImage::Format_ARGB32_Premultiplied);
                                  if (image.isNull()) return {};
                                  image.fill(background);
                                  QFont own;
                                  own.fromString(description);
                                  QPainter painter(&image);
                                  QtCanvas canvas(painter, own);
                                  draw(canvas);
                                  painter.end();
                                  return image;
                              } catch (...) {
                                  // The Paint draws it itself then.
                                  return {};
                              }
                          });
}

QtPreparedPicture::~QtPreparedPicture() {
    if (drawing_.valid()) drawing_.wait();
}

const QImage& QtPreparedPicture::Image() const {
    if (!image_) image_ = drawing_.get();
    return *image_;
}

// A dialog's client area is the dialog's whole widget, filled with its
// background before it paints; other windows draw when they paint.
std::shared_ptr<const PreparedPicture> QtServices::PreparePicture(
    Window& window, std::function<void(Canvas&)> draw) {
    if (!window.IsRealised() || !draw) return nullptr;
    const auto* host = dynamic_cast<const QtWindowHost*>(&window.Host());
    const auto* dialog =
        host != nullptr ? dynamic_cast<const DialogWidget*>(host->Surface()) : nullptr;
    if (dialog == nullptr || dialog->size().isEmpty()) return nullptr;
    try {
        return std::make_shared<QtPreparedPicture>(dialog->size(), dialog->Background(),
                                                   dialog->font(), std::move(draw));
    } catch (const std::system_error&) {
        // No thread to be had: the window draws when it paints, as ever.
        return nullptr;
    }
}

}  // namespace platform::qt
