// What a row of the course grid can own: the record it shows. Below the widgets, so that records
// need no grid to exist.
#pragma once

namespace dudodu {

class TGridObject {
  public:
    virtual ~TGridObject() = default;
};

} // namespace dudodu
