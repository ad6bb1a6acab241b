#pragma once

#include <deque>
#include <string>

#include "platform/desktop/AlertView.h"

namespace vantry {

/// The alerts that wait for an answer. The oldest one shows.
class Alerts {
public:
    /// Returns its id.
    std::string show(Alert alert);
    bool isEmpty() const { return waiting.empty(); }
    /// Null when there is none.
    AlertView* getView();
    /// Dismisses the oldest and tells the program, as the Java layer would. There must be one.
    void answer(Java::AlertButton button);

private:
    std::deque<Alert> waiting;
    /// Ids count up, so this is also the oldest alert's.
    int answered = 0;
    RefPtr<AlertView> view;
};

}  // namespace vantry
