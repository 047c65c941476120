// The frame around the board: the menu bar, the toolbar and the status bar, built from the
// core's command table, with the desktop's texts, keys, prompts and tooltips.
import { ToolbarIcon } from './toolbar_icons';
import type { CommandInfo, Shell } from './core';

export interface CommandState {
  enabled: boolean;
  checked?: boolean;
  // Lit to say that it can do something now that it seldom can.
  lit?: boolean;
  // Why a command the page does not offer is disabled, in place of its tooltip.
  reason?: string;
}

// "打开(&O)...\tCtrl+O": the text with its mnemonic letter and the key shown beside it.
export function MenuParts(menuText: string): {
  before: string;
  mnemonic: string;
  after: string;
  key: string;
} {
  const [text, key = ''] = menuText.split('\t');
  const at = text.indexOf('&');
  if (at < 0 || at + 1 >= text.length) {
    return { before: text, mnemonic: '', after: '', key };
  }
  return { before: text.slice(0, at), mnemonic: text[at + 1], after: text.slice(at + 2), key };
}

// The text with its mnemonic letter underlined, as the desktop shows menus and buttons.
export function LabelWithMnemonic(menuText: string): HTMLElement {
  const parts = MenuParts(menuText);
  const label = document.createElement('span');
  label.className = 'label';
  label.append(parts.before);
  if (parts.mnemonic) {
    const letter = document.createElement('u');
    letter.textContent = parts.mnemonic;
    label.append(letter);
  }
  label.append(parts.after);
  return label;
}

// A menu that would stick out past the window's right edge opens leftwards, as far as the
// left edge allows.
function KeepInWindow(list: HTMLElement): void {
  list.style.left = '';
  const box = list.getBoundingClientRect();
  const over = box.right - document.documentElement.clientWidth;
  if (over > 0) {
    list.style.left = `${-Math.min(over, box.left)}px`;
  }
}

interface MenuItem {
  id: number;
  mnemonic: string;
  element: HTMLElement;
}

interface Menu {
  root: HTMLElement;
  mnemonic: string;
  items: MenuItem[];
}

export class Frame {
  private readonly items = new Map<number, HTMLElement[]>();
  private readonly menus: Menu[] = [];
  private openMenu: HTMLElement | null = null;
  // The item of the open menu that Enter runs, lit as the pointer lights it.
  private activeItem: MenuItem | null = null;

  constructor(
    private readonly shell: Shell,
    private readonly menuBar: HTMLElement,
    private readonly toolBar: HTMLElement,
    private readonly prompt: HTMLElement,
    private readonly onCommand: (id: number) => void,
  ) {
    this.BuildMenus();
    this.BuildToolbar();
    this.ShowPrompt('');
    document.addEventListener('pointerdown', (event) => {
      if (this.openMenu && !this.openMenu.contains(event.target as Node)) {
        this.CloseMenu();
      }
    });
  }

  private Command(id: number): CommandInfo | undefined {
    return this.shell.commands.find((command) => command.id === id);
  }

  // What the status bar says while no command's prompt is shown: ready, or that Kavo's player
  // thinks.
  private resting = '';

  SetRestingText(text: string): void {
    this.resting = text;
    this.ShowPrompt('');
  }

  // The text in place of the prompt until the pointer shows another.
  ShowPrompt(text: string): void {
    this.prompt.textContent = text || this.resting || this.shell.ready;
  }

  private Run(id: number): void {
    this.CloseMenu();
    this.ShowPrompt('');
    this.onCommand(id);
  }

  private Track(id: number, element: HTMLElement, prompt: string): void {
    element.dataset.command = String(id);
    element.addEventListener('pointerenter', () => this.ShowPrompt(prompt));
    element.addEventListener('pointerleave', () => this.ShowPrompt(''));
    element.addEventListener('click', () => {
      if (!element.classList.contains('disabled')) {
        this.Run(id);
      }
    });
    this.items.set(id, [...(this.items.get(id) ?? []), element]);
  }

  private BuildMenus(): void {
    for (const menu of this.shell.menus) {
      const root = document.createElement('div');
      root.className = 'menu';
      const title = document.createElement('button');
      title.type = 'button';
      title.className = 'menu-title';
      title.append(LabelWithMnemonic(menu.title));
      const list = document.createElement('ul');
      list.setAttribute('role', 'menu');
      const entry: Menu = {
        root,
        mnemonic: MenuParts(menu.title).mnemonic.toLowerCase(),
        items: [],
      };
      for (const id of menu.items) {
        const item = document.createElement('li');
        if (id === 0) {
          item.className = 'separator';
          list.append(item);
          continue;
        }
        const command = this.Command(id)!;
        const parts = MenuParts(command.menuText);
        item.setAttribute('role', 'menuitem');
        const key = document.createElement('span');
        key.className = 'key';
        key.textContent = parts.key;
        item.append(LabelWithMnemonic(command.menuText), key);
        this.Track(id, item, command.prompt);
        const menuItem = { id, mnemonic: parts.mnemonic.toLowerCase(), element: item };
        item.addEventListener('pointerenter', () =>
          this.Activate(item.classList.contains('disabled') ? null : menuItem),
        );
        item.addEventListener('pointerleave', () => this.Activate(null));
        entry.items.push(menuItem);
        list.append(item);
      }
      title.addEventListener('click', () =>
        this.openMenu === root ? this.CloseMenu() : this.OpenMenu(root),
      );
      title.addEventListener('pointerenter', () => {
        if (this.openMenu && this.openMenu !== root) {
          this.OpenMenu(root);
        }
      });
      root.append(title, list);
      this.menuBar.append(root);
      this.menus.push(entry);
    }
  }

  private BuildToolbar(): void {
    for (const id of this.shell.toolbar) {
      if (id === 0) {
        const separator = document.createElement('span');
        separator.className = 'separator';
        this.toolBar.append(separator);
        continue;
      }
      const command = this.Command(id)!;
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'tool';
      button.innerHTML = ToolbarIcon(command.icon);
      button.title = command.tooltip;
      button.setAttribute('aria-label', command.tooltip);
      this.Track(id, button, command.prompt);
      this.toolBar.append(button);
    }
  }

  // A menu opened from the keyboard lights its first item that can run.
  private OpenMenu(root: HTMLElement, fromKeyboard = false): void {
    this.openMenu?.classList.remove('open');
    root.classList.add('open');
    this.openMenu = root;
    KeepInWindow(root.querySelector('ul')!);
    this.Activate(null);
    if (fromKeyboard) {
      this.MoveActive(1);
    }
  }

  CloseMenu(): void {
    this.openMenu?.classList.remove('open');
    this.openMenu = null;
    this.Activate(null);
    this.ShowPrompt('');
  }

  // Lights the item and shows its prompt in the status bar, as a menu's highlight does.
  private Activate(item: MenuItem | null): void {
    this.activeItem?.element.classList.remove('active');
    this.activeItem = item;
    if (item) {
      item.element.classList.add('active');
      this.ShowPrompt(this.Command(item.id)?.prompt ?? '');
    }
  }

  private OpenEntry(): Menu {
    return this.menus.find((m) => m.root === this.openMenu)!;
  }

  // The next item of the open menu that can run, down (1) or up (-1), round past its ends;
  // separators and disabled items are passed over.
  private MoveActive(step: 1 | -1): void {
    const items = this.OpenEntry().items;
    const at = this.activeItem ? items.indexOf(this.activeItem) : step > 0 ? -1 : items.length;
    for (let k = 1; k <= items.length; ++k) {
      const item = items[(((at + step * k) % items.length) + items.length) % items.length];
      if (!item.element.classList.contains('disabled')) {
        this.Activate(item);
        return;
      }
    }
  }

  // The menu left (-1) or right (1) of the open one, round past the ends, opened as from the
  // keyboard.
  private MoveMenu(step: 1 | -1): void {
    const at = this.menus.indexOf(this.OpenEntry());
    this.OpenMenu(this.menus[(at + step + this.menus.length) % this.menus.length].root, true);
  }

  // Alt and a menu's letter opens it; then an item's letter runs it, the arrows move through
  // the items and the menus, Enter runs the lit item and Escape closes the menu. True when the
  // key was the menus'.
  TakeKey(event: KeyboardEvent): boolean {
    const letter = event.key.toLowerCase();
    if (event.altKey && !event.ctrlKey && !event.metaKey) {
      const menu = this.menus.find((m) => m.mnemonic === letter);
      if (menu) {
        this.OpenMenu(menu.root, true);
        return true;
      }
    }
    if (!this.openMenu) {
      return false;
    }
    switch (event.key) {
      case 'Escape':
        this.CloseMenu();
        return true;
      case 'ArrowDown':
      case 'ArrowUp':
        this.MoveActive(event.key === 'ArrowDown' ? 1 : -1);
        return true;
      case 'ArrowRight':
      case 'ArrowLeft':
        this.MoveMenu(event.key === 'ArrowRight' ? 1 : -1);
        return true;
      case 'Enter':
        if (this.activeItem && !this.activeItem.element.classList.contains('disabled')) {
          this.Run(this.activeItem.id);
        }
        return true;
    }
    const item = this.OpenEntry().items.find((i) => i.mnemonic === letter);
    if (item && !event.ctrlKey && !event.altKey) {
      if (!item.element.classList.contains('disabled')) {
        this.Run(item.id);
      }
      return true;
    }
    return false;
  }

  Update(states: Map<number, CommandState>): void {
    for (const [id, elements] of this.items) {
      const state = states.get(id) ?? { enabled: true };
      const tooltip = state.reason ?? this.Command(id)?.tooltip ?? '';
      const choice = this.Command(id)?.choice === true;
      for (const element of elements) {
        element.classList.toggle('disabled', !state.enabled);
        element.classList.toggle('checked', state.checked === true);
        element.classList.toggle('lit', state.lit === true);
        element.setAttribute('aria-disabled', String(!state.enabled));
        if (element.tagName === 'LI' && state.checked !== undefined) {
          // A mode's item is a radio item when it is one choice of several, as on the desktop.
          element.setAttribute('role', choice ? 'menuitemradio' : 'menuitemcheckbox');
          element.setAttribute('aria-checked', String(state.checked));
        }
        if (element.tagName === 'BUTTON') {
          (element as HTMLButtonElement).disabled = !state.enabled;
          element.title = tooltip;
        } else if (state.reason) {
          element.title = state.reason;
        }
      }
    }
  }
}
