// The page's modal boxes: a message with OK, the save question with 是/否/取消, a file name
// to save under, and the About box. Each answers through a promise when it closes.

export type SaveAnswer = 'yes' | 'no' | 'cancel';

// The standard buttons in the desktop's Chinese.
const kYes = '是(Y)';
const kNo = '否(N)';
const kCancel = '取消';
const kOk = '确定';
const kSave = '保存';
const kFileName = '文件名:';

interface Button<T> {
  text: string;
  value: T;
  key?: string;
}

// One box: caption, content, buttons; Escape gives the last button's value.
function Box<T>(caption: string, content: HTMLElement, buttons: Button<T>[], className: string): Promise<T> {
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
      element.textContent = button.text;
      element.addEventListener('click', () => close(button.value));
      row.append(element);
    }
    dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      close(buttons[buttons.length - 1].value);
    });
    dialog.addEventListener('keydown', (event) => {
      const button = buttons.find((b) => b.key && b.key === event.key.toLowerCase());
      if (button && !(event.target instanceof HTMLInputElement)) {
        event.preventDefault();
        close(button.value);
      }
    });
    dialog.showModal();
    (row.firstElementChild as HTMLButtonElement).focus();
  });
}

function Text(text: string): HTMLElement {
  const paragraph = document.createElement('p');
  paragraph.textContent = text;
  return paragraph;
}

export function ShowMessage(caption: string, text: string): Promise<void> {
  return Box(caption, Text(text), [{ text: kOk, value: undefined }], 'message');
}

export function AskSave(caption: string, question: string): Promise<SaveAnswer> {
  return Box<SaveAnswer>(caption, Text(question), [
    { text: kYes, value: 'yes', key: 'y' },
    { text: kNo, value: 'no', key: 'n' },
    { text: kCancel, value: 'cancel' },
  ], 'question');
}

// The name of the file to download; nothing when cancelled.
export async function AskFileName(caption: string, proposed: string): Promise<string | null> {
  const form = document.createElement('label');
  form.className = 'file-name';
  const input = document.createElement('input');
  input.type = 'text';
  input.value = proposed;
  input.spellcheck = false;
  form.append(kFileName, input);
  const answer = Box<'save' | 'cancel'>(caption, form, [
    { text: kSave, value: 'save' },
    { text: kCancel, value: 'cancel' },
  ], 'save-as');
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

export function ShowAbout(caption: string, text: string, ok: string): Promise<void> {
  const content = document.createElement('div');
  content.className = 'about';
  const icon = document.createElement('img');
  icon.src = 'kavo.svg';
  icon.alt = '';
  icon.width = icon.height = 32;
  content.append(icon, Text(text));
  return Box(caption, content, [{ text: ok, value: undefined }], 'about');
}
