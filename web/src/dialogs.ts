// The page's modal boxes: a message with OK, the save question with Yes, No and Cancel, a file
// name to save under, and the About box, their buttons named as the core names the desktop's.
// Each answers through a promise when it closes.
import type { ButtonTexts } from './core';
import { LabelWithMnemonic, MenuParts } from './frame';

export type SaveAnswer = 'yes' | 'no' | 'cancel';

interface Button<T> {
  // The text with "&" before the letter that presses the button.
  text: string;
  value: T;
}

// One box: caption, content, buttons; Escape gives the last button's value.
export function Box<T>(
  caption: string,
  content: HTMLElement,
  buttons: Button<T>[],
  className: string,
): Promise<T> {
  const dialog = document.createElement('dialog');
  dialog.className = `box ${className}`;
  const title = document.createElement('header');
  title.textContent = caption;
  const row = document.createElement('footer');
  dialog.append(title, content, row);
  document.body.append(dialog);
  return new Promise<T>((resolve) => {
    const close = (value: T) => {
      dialog.close();
      dialog.remove();
      resolve(value);
    };
    for (const button of buttons) {
      const element = document.createElement('button');
      element.type = 'button';
      element.append(LabelWithMnemonic(button.text));
      element.addEventListener('click', () => close(button.value));
      row.append(element);
    }
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      close(buttons[buttons.length - 1].value);
    });
    dialog.addEventListener('keydown', (event) => {
      const letter = event.key.toLowerCase();
      const button = buttons.find((b) => {
        const mnemonic = MenuParts(b.text).mnemonic.toLowerCase();
        return mnemonic !== '' && mnemonic === letter;
      });
      if (button && !(event.target instanceof HTMLInputElement)) {
        event.preventDefault();
        close(button.value);
      }
    });
    dialog.showModal();
    (row.firstElementChild as HTMLButtonElement).focus();
  });
}

export function Text(text: string): HTMLElement {
  const paragraph = document.createElement('p');
  paragraph.textContent = text;
  return paragraph;
}

export function ShowMessage(texts: ButtonTexts, caption: string, text: string): Promise<void> {
  return Box(caption, Text(text), [{ text: texts.ok, value: undefined }], 'message');
}

export function AskSave(
  texts: ButtonTexts,
  caption: string,
  question: string,
): Promise<SaveAnswer> {
  return Box<SaveAnswer>(
    caption,
    Text(question),
    [
      { text: texts.yes, value: 'yes' },
      { text: texts.no, value: 'no' },
      { text: texts.cancel, value: 'cancel' },
    ],
    'question',
  );
}

// The name of the file to download; nothing when cancelled.
export async function AskFileName(
  texts: ButtonTexts,
  caption: string,
  proposed: string,
): Promise<string | null> {
  const form = document.createElement('label');
  form.className = 'file-name';
  const input = document.createElement('input');
  input.type = 'text';
  input.value = proposed;
  input.spellcheck = false;
  form.append(LabelWithMnemonic(texts.fileName), input);
  const answer = Box<'save' | 'cancel'>(
    caption,
    form,
    [
      { text: texts.save, value: 'save' },
      { text: texts.cancel, value: 'cancel' },
    ],
    'save-as',
  );
  input.focus();
  input.select();
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      (form.parentElement!.querySelector('footer button') as HTMLButtonElement).click();
    }
  });
  return (await answer) === 'save' && input.value.trim() !== '' ? input.value.trim() : null;
}

// 棋局信息: one line for each field of the game information and several for the last, the note
// on the game; the fields as they were edited, or nothing when cancelled.
export async function EditGameInfo(
  texts: ButtonTexts,
  caption: string,
  fields: { key: string; label: string }[],
  values: Record<string, string>,
): Promise<Record<string, string> | null> {
  const form = document.createElement('div');
  form.className = 'game-info';
  const editors = new Map<string, HTMLInputElement | HTMLTextAreaElement>();
  fields.forEach((field, index) => {
    const label = document.createElement('label');
    const editor = document.createElement(index === fields.length - 1 ? 'textarea' : 'input');
    editor.name = field.key;
    editor.value = values[field.key] ?? '';
    label.append(field.label, editor);
    form.append(label);
    editors.set(field.key, editor);
  });
  const answer = await Box<'ok' | 'cancel'>(
    caption,
    form,
    [
      { text: texts.ok, value: 'ok' },
      { text: texts.cancel, value: 'cancel' },
    ],
    'game-info',
  );
  if (answer !== 'ok') {
    return null;
  }
  return Object.fromEntries([...editors].map(([key, editor]) => [key, editor.value]));
}

export function ShowAbout(texts: ButtonTexts, caption: string, text: string): Promise<void> {
  const content = document.createElement('div');
  content.className = 'about';
  const icon = document.createElement('img');
  icon.src = 'kavo.svg';
  icon.alt = '';
  icon.width = icon.height = 32;
  content.append(icon, Text(text));
  return Box(caption, content, [{ text: texts.ok, value: undefined }], 'about');
}
