#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantry {

/// The device's own alert dialog. The book runs on while one shows.
class PLXNativeAlert {
public:
    enum class ButtonType { negative = -1, neutral = 0, positive = 1 };
    using Callback = std::function<void(int tag, ButtonType button)>;

    /// An empty label means no such button. Returns the alert's id.
    static std::string showWithCallback(std::string_view title, std::string_view message,
                                        std::string_view negativeLabel, std::string_view positiveLabel,
                                        std::string_view neutralLabel, int tag, Callback callback);
    static std::string show(std::string_view title, std::string_view message, std::string_view negativeLabel);

    /// `button` is the Java layer's code. An alert that nobody waits for is ignored.
    static void alertDidDismiss(const std::string& id, int button);
};

}  // namespace vantry
