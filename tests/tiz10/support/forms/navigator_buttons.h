#pragma once

/// The navigator's buttons have no captions, so tests name them by their tips.
namespace tiz::tiz10 {

constexpr char addChildButton[] = "Cоздать новый объект нижнего уровня";
constexpr char addSiblingButton[] = "Cоздать новый объект текущего уровня";
constexpr char renameButton[] = "Редактировать название объекта";
constexpr char deleteButton[] = "Удалить объект";
constexpr char copyButton[] = "Копировать объект в буфер";
constexpr char pasteButton[] =
    "Вставка из буфера осуществляется на том же уровне объекта,  где было выполнено копирование";
constexpr char moveButton[] = "Перенос информации о РЭС или ПЭС с сохранением архива";
constexpr char addSchemeButton[] = "Добавить к фидеру схему, находящуюся в буфере";

} // namespace tiz::tiz10
