#pragma once
// app_recommend: the recommended logistics companies with their branches and certificates. The module
// also answers app_login/io_first_page_img, the home tab's banners, whose pictures it keeps among the uploads.
#include "standin/ActionModule.h"

namespace standin {

class RecommendActions : public ActionModule
{
public:
    explicit RecommendActions(Services &services);
    void install(ActionTable &table) override;
    void seedDemo() override;

private:
    ActionResult firstPageImages(const ActionRequest &request);
    ActionResult recommendList(const ActionRequest &request);
    ActionResult recommendDetail(const ActionRequest &request);
    QString imageUrl(const ActionRequest &request, const QVariant &name) const;
    QVariantList certsOf(const QString &custId) const;
    void seedBanners();
    void seedCompanies();

    Services &m_services;
};

} // namespace standin
