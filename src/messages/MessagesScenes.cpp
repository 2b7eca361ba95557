#include "messages/MessagesScenes.h"

#include "kit/controllers/Storyboard.h"
#include "messages/ConsultDetailViewController.h"
#include "messages/FifthViewController.h"
#include "messages/PublishViewController.h"

void registerMessagesScenes()
{
    kit::Storyboard::registerScreen<FifthViewController>(QStringLiteral("Main"), QStringLiteral("FifthViewController"));
    kit::Storyboard::registerScreen<ConsultDetailViewController>(QStringLiteral("Main"),
                                                                 QStringLiteral("ConsultDetailViewController"));
    kit::Storyboard::registerScreen<PublishViewController>(QStringLiteral("Main"),
                                                           QStringLiteral("PublishViewController"));
}
