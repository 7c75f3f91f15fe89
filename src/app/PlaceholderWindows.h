// The windows the program creates at start whose content is still to come: each exists once with
// its class, caption and size, ready to be filled in.
#pragma once

#include <QWidget>

namespace dudodu {

class TfrmINSPECTION : public QWidget {
  public:
    explicit TfrmINSPECTION(QWidget* parent = nullptr);
};

} // namespace dudodu
