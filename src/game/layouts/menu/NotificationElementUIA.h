#pragma once

#include "game/layouts/common/Design.h"

namespace Pravix {
class ICounter;
}  // namespace Pravix

namespace Scrimlands {

struct NotificationElementParams {
    float m_number = 0;
    bool m_enabled = false;
    Color m_color = "FFC602";  // stored only
    LinearGradient m_gradient{"FFC602", "FF8C02", Axle::VERTICAL};
};

/// The badge on a menu button. Once bound to a counter, it shows its number, and hides itself while that is zero.
class NotificationElementUIA : public ParameterizedAssembly<NotificationElementParams> {
public:
    explicit NotificationElementUIA(UIElement parent = {}, Params params = {});

    void SetParameterNumber(float value) { Set(m_parameters.m_number, value); }
    void SetParameterEnabled(bool value) { Set(m_parameters.m_enabled, value); }
    void SetParameterColor(Color value) { Set(m_parameters.m_color, value); }
    void SetParameterGradient(const LinearGradient& value) { Set(m_parameters.m_gradient, value); }

    /// Follows the counter at a path such as "bmx.mentors", in place of the one that it followed before.
    void Init(std::string_view context);
    /// Reads the count again.
    void Update();
    /// Hides the badge whatever the count.
    void SetKeepHidden(bool keepHidden);

protected:
    void OnDestroy() override { Unbind(); }

private:
    void Unbind();

    Weak<ICounter> m_notification;
    int m_count = 0;
    bool m_keepHidden = false;
};

}  // namespace Scrimlands
