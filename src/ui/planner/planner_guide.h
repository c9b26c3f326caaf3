// Справка → Руководство: a short guide to the planner in a window of its own, beside the main
// window so that both can be read and used at once.
#pragma once

class QDialog;
class QWidget;

// The guide's window, made once for `parent` and shown again on every call.
QDialog* ShowPlannerGuide(QWidget* parent);
